#pragma once

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

class QelStaticBitmap;

/// The walk through the groups and colours whose names contain a text. The spot-colour view walks and
/// selects each hit.
class ColorFindWalk
{
public:
    virtual ~ColorFindWalk() = default;

    /// Selects the next hit; false when the walk meets the end of the list first.
    virtual bool FindNextColor(const wxString& text) = 0;
    /// Selects the previous hit; false when the walk meets the beginning of the list first.
    virtual bool FindPreviousColor(const wxString& text) = 0;
    /// Where the last hit is; (-1, -1) when there is none.
    virtual void GetColorAndSwatchIndex(int& group, int& swatch) const = 0;
    /// The next walk is for a new text.
    virtual void StartNewColorSearch() = 0;
    /// The next walk starts from the selected group.
    virtual void ResetFindStartIndex() = 0;
};

/// The modeless Find window of the spot-colour view. Cancel only hides it: the text stays for next time. It stays
/// above the main window, as its tool window, but not above the boxes and dialogs opened over it or the page.
class SpotColorsFindDlg : public wxDialog
{
public:
    /// `walk` is the view's, and outlives the dialog, which is the view's child.
    SpotColorsFindDlg(wxWindow* parent, ColorFindWalk* walk, int id, const wxString& title,
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      long style = wxDEFAULT_DIALOG_STYLE);

private:
    enum Ids
    {
        NextButton = 215,
        PreviousButton = 216,
        FindField = 217
    };

    enum class Direction
    {
        Forward,
        Backward
    };

    void CreateDefaultView();
    void Walk(Direction direction);
    void ShowStatus(const wxString& text, const wxBitmapBundle& icon);

    void OnNext(wxCommandEvent& event);
    void OnPrevious(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnFindStrChanged(wxCommandEvent& event);

    ColorFindWalk* const m_walk;
    wxButton* m_next = nullptr;
    wxButton* m_previous = nullptr;
    wxString m_findText;
    wxTextCtrl* m_field = nullptr;
    wxStaticText* m_status = nullptr;
    QelStaticBitmap* m_statusIcon = nullptr;
    bool m_nextUsed = false;
    bool m_previousUsed = false;
};
