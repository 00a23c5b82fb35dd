#pragma once

#include <orvane/managers/ControlBarManager.h>

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

class ReadOnlyVListBoxExtended;
class wxPaintDC;

/// The details of the selected control bar, beside the list, with "Make default" and "Edit...".
class BarInfoPanel : public wxScrolledWindow
{
public:
    static constexpr int MakeDefaultId = 3041;
    static constexpr int EditId = 3020;
    /// The editor's bars show this many characters of a longer name.
    static constexpr size_t ShortNameLength = 50;
    static constexpr size_t LongNameLength = 61;

    BarInfoPanel(wxWindow* parent, int id);

    void CreateDefaultView();
    /// Hides "Make default" on legacy servers, which mark no default bar.
    void Initialize(bool isLegacy);
    /// An empty name clears the pane.
    void SetControlBarDetails(const wxString& barName, ControlBarManager* manager);
    const wxString& GetBarName() const { return m_barName; }
    /// Adds the creation section below the rest: "Date Created:", "Date Modified:" and "Created by:", each with
    /// an empty value. The pane's own layout leaves it out, so it is shown only where a caller builds it, and
    /// nothing fills its values yet. A second call gives the section already built.
    wxPanel* CreateMiddlePanel();

private:
    void CreateTopPanel();
    void CreateBarNamePanel(wxBoxSizer* parent);
    void CreateLeftBarInfo(wxBoxSizer* parent);
    void CreateJobInfoPanel(wxBoxSizer* parent);
    void SetJobInfo(const BarDetails& details);
    void ShowDialogBar(const BarDetails& details, const wxString& displayName);
    void ShowEditorBar(const BarDetails& details, const wxString& displayName);
    /// Lays the buttons and the columns beside or below each other, as the pane's width allows.
    void FitToWidth();
    /// Wraps a dialog bar's description into the room beside its name.
    void WrapDescription();
    void OnPaint(wxPaintEvent&);
    /// The pane's one-pixel line in the theme's line colour, along its left side.
    void DrawLeftBorder(wxPaintDC& dc);

    bool m_isViewCreated = false;
    wxStaticText* m_barNameLabel = nullptr;
    wxStaticText* m_descriptionLabel = nullptr;
    wxStaticText* m_epsTypeValue = nullptr;
    wxStaticText* m_textLocationValue = nullptr;
    wxStaticText* m_horizontalValue = nullptr;
    wxStaticText* m_verticalValue = nullptr;
    wxButton* m_makeDefaultButton = nullptr;
    wxButton* m_editButton = nullptr;
    wxPanel* m_creationPanel = nullptr;
    wxStaticText* m_dateCreatedValue = nullptr;
    wxStaticText* m_dateModifiedValue = nullptr;
    wxStaticText* m_createdByValue = nullptr;
    wxBoxSizer* m_mainSizer = nullptr;
    wxBoxSizer* m_topSizer = nullptr;
    wxBoxSizer* m_barInfoSizer = nullptr;
    wxBoxSizer* m_buttonsSizer = nullptr;
    wxBoxSizer* m_lowerSizer = nullptr; ///< the bar's details and the job information
    wxBoxSizer* m_jobInfoSizer = nullptr;
    wxString m_description;
    wxStaticText* m_colorBarFileTitle = nullptr;
    wxStaticText* m_colorBarFileValue = nullptr;
    wxStaticText* m_separatorLabel = nullptr;
    ReadOnlyVListBoxExtended* m_jobInfoList = nullptr;
    wxString m_barName;
    bool m_isLegacy = true;
    wxColour m_borderColour;
};
