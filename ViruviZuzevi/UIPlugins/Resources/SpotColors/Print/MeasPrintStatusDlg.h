#pragma once

#include <wx/bmpbndl.h>
#include <wx/dialog.h>

class wxButton;
class wxStaticBitmap;
class wxStaticText;

/// The looks of a print's status dialog: its picture and its buttons.
enum eMsgStatusStyle
{
    OkCancelStyle = 0,
    YesNoStyle = 1,
    ProcessCancelStyle = 2,
    SuccessStyle = 3,
    ErrorCancelStyle = 4, ///< a print held up: Cancel gives up on it
    ErrorOkStyle = 5,
    SingleOkStyle = 6
};

/// Tells how a print ended, or what holds it up, with a picture of success, warning or error.
class MeasPrintStatusDlg : public wxDialog
{
public:
    MeasPrintStatusDlg(wxWindow* parent, int id, const wxString& message, const wxString& caption,
                       eMsgStatusStyle style, bool plainFont);

    /// Each text wrapped to the dialog's width when `wrap`.
    void SetMessage(const wxString& first, const wxString& second, bool wrap);
    void SetStyle(eMsgStatusStyle style);
    /// For a print that has failed for good: the error picture and a single OK that answers `answer`.
    void SetSpecialStyle(int answer);

    eMsgStatusStyle GetStyle() const { return m_style; }
    wxString GetFirstText() const;
    wxString GetSecondText() const;
    /// The picture shown: "success", "warning" or "error".
    const wxString& GetPictureName() const { return m_pictureName; }

private:
    void ShowPicture(const wxString& name);
    /// One button with that label and answer, instead of two.
    void ShowSingleButton(const wxString& label, int answer);
    void OnButton(wxCommandEvent& event);

    wxStaticBitmap* m_picture = nullptr;
    wxString m_pictureName;
    wxStaticText* m_first = nullptr;
    wxStaticText* m_second = nullptr;
    wxButton* m_single = nullptr;
    wxButton* m_firstButton = nullptr;
    wxButton* m_secondButton = nullptr;
    eMsgStatusStyle m_style = SingleOkStyle;
};
