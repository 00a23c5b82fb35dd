#pragma once

#include "UIPlugins/Resources/Profiles/ColorEdit/ColorEditDialogBase.h"

#include <wx/bookctrl.h>

class F2ColorEditor;

/// The curve editor of a server with the older calibrator. An output profile gets a second page, for its
/// densities; what has been changed on one page is saved or dropped before the other shows.
class F2ColorEditDialog : public ColorEditDialogBase
{
public:
    /// Throws std::runtime_error when the profile's data set cannot be loaded.
    F2ColorEditDialog(ProfilesScrollPanel* parent, wxWindowID id, const wxString& title,
                      ProfilesManager* manager, enumProfileType type, stProfile* profile,
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      long style = wxDEFAULT_DIALOG_STYLE);

private:
    wxWindow* CreateNotebook();
    /// Shows m_densityDataSet, and makes the present state the one that is unchanged and can be restored.
    void SettleDensityPage();
    bool IsDMaxValueModified() const;

    bool IsModified() const override;
    std::optional<DMaxValues> GetDMaxValues() const override;
    void OnSaved() override;
    void OnDiscarded() override;
    void OnChoiceAborted() override {}

    void OnImport(wxCommandEvent&);
    void OnPageSelectionChanging(wxBookCtrlEvent& event);

    // All of these are for output profiles only.
    F2ColorEditor* m_densityEditor = nullptr;
    wxButton* m_importTargetButton = nullptr;
    DObjPtr m_densityDataSet;

    // As loaded, or as last saved.
    DObjPtr m_restoreDataSet;
    DObjPtr m_restoreDensityDataSet;
    std::optional<DMaxValues> m_densityDMax;
};
