#pragma once

#include <orvane/managers/SpotColorsManager.h>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>

#include <functional>

/// Whether no other colour of the group has exactly that name. The opener decides whose list is asked: in
/// an edit, the colour's own name counts as free.
using ColorNameFree = std::function<bool(const wxString& name)>;

/// Asks for the name of a clear toner or a speciality colour, which has no values of its own.
class NewClearTonerDialog : public wxDialog
{
public:
    /// Names are 1 to 31 characters long, ASCII only.
    static constexpr size_t LongestName = 31;
    /// The Lab that such a colour is stored with, as the raw numbers of the swatch record.
    static constexpr long StoredL = 97;
    static constexpr long StoredA = 0;
    static constexpr long StoredB = 0;

    NewClearTonerDialog(wxWindow* parent, int id, const wxString& title, bool editMode, bool specialityMode,
                        const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                        long style = wxDEFAULT_DIALOG_STYLE);

    void SetNameCheck(ColorNameFree isFree) { m_isFree = std::move(isFree); }
    /// Fills the field with the colour's present name.
    void SetClearTonerName(const wxString& name);
    /// The name as entered, without its outer blanks.
    wxString GetColorName() const;
    /// A new colour of that name, at full strength and with the stored Lab.
    stSwatch GetNewSwatch() const;

private:
    enum Ids
    {
        NameField = 300
    };

    void CreateDefaultView();
    wxString Caption() const;
    /// Puts a name back into the field without checking it again.
    void RestoreName(const wxString& name);
    void UpdateButtons();

    void OnClearTonerNameChanged(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);

    wxButton* m_ok = nullptr;
    wxButton* m_cancel = nullptr;
    wxString m_colorName;
    wxTextCtrl* m_field = nullptr;
    wxString m_loadedName; ///< of the colour being edited
    const bool m_editMode;
    const bool m_specialityMode;
    ColorNameFree m_isFree;
};

/// Asks for a new name of `swatch` over `parent`, which `isFree` checks: wxID_OK when `swatch` holds it.
int AskColorName(wxWindow* parent, const wxString& title, bool specialityMode, ColorNameFree isFree,
                 stSwatch& swatch);
