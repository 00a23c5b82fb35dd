/*
 * Builds a dialog of a picture, two texts and a column of buttons, and changes its look in place
 * while it is shown. All three buttons are created at once and the style decides which are
 * visible, so a dialog that asks can turn into one with a single button. The id of the pressed
 * button is the dialog's answer, and giving the single button another id is how a style changes
 * that answer. The current style is remembered so that setting it again does nothing.
 */
#include "UIPlugins/Resources/SpotColors/Print/MeasPrintStatusDlg.h"

#include "UIPlugins/Resources/SpotColors/Print/MeasPrintDialogSize.h"
#include "util/VyrHelper.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/appdata/Themer.h>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

namespace
{

constexpr int PictureSize = 48;
constexpr int TextWidth = 270;

// Captions are kept untranslated: wxTRANSLATE only marks them for the catalogue, and the
// constructor looks them up with wxGetTranslation, in the language in use by then.
struct ButtonPair
{
    const char* first;
    const char* second;
};

/// The two buttons of the styles that ask; null for those with a single OK.
const ButtonPair* ButtonsOf(eMsgStatusStyle style)
{
    static const ButtonPair okCancel{wxTRANSLATE("OK"), wxTRANSLATE("Cancel")};
    static const ButtonPair yesNo{wxTRANSLATE("Yes"), wxTRANSLATE("No")};
    static const ButtonPair processCancel{wxTRANSLATE("Process"), wxTRANSLATE("Cancel")};
    switch (style)
    {
    case OkCancelStyle: return &okCancel;
    case YesNoStyle: return &yesNo;
    case ProcessCancelStyle: return &processCancel;
    default: return nullptr;
    }
}

wxBitmapBundle Picture(const wxString& name)
{
    return GetBundleResource("print_" + name + "_48.png");
}

} // namespace

MeasPrintStatusDlg::MeasPrintStatusDlg(wxWindow* parent, int id, const wxString& message,
                                       const wxString& caption, eMsgStatusStyle style, bool plainFont)
    : wxDialog(parent, id, caption), m_style(style)
{
    SetBackgroundColour(GetTheme().background);
    m_pictureName = "warning";
    m_picture = new wxStaticBitmap(this, wxID_ANY, Picture(m_pictureName), wxDefaultPosition,
                                   FromDIP(wxSize(PictureSize, PictureSize)));
    m_first = new wxStaticText(this, wxID_ANY, wxControl::EscapeMnemonics(message));
    if (!plainFont)
        m_first->SetFont(GetTheme().headingFont);
    m_second = new wxStaticText(this, wxID_ANY, wxString());
    m_first->SetMinSize(wxSize(FromDIP(TextWidth), -1));
    m_second->SetMinSize(wxSize(FromDIP(TextWidth), -1));

    // With a pair, the two buttons answer wxID_OK and wxID_CANCEL whatever their captions, so
    // "Yes" and "Process" both come back as wxID_OK. Without one, only the single button is
    // visible.
    const ButtonPair* pair = ButtonsOf(style);
    m_single = new wxButton(this, wxID_OK, _("OK"));
    m_firstButton = new wxButton(this, wxID_OK, pair ? wxGetTranslation(pair->first) : _("OK"));
    m_secondButton = new wxButton(this, wxID_CANCEL, pair ? wxGetTranslation(pair->second) : _("Cancel"));
    m_single->Show(!pair);
    m_firstButton->Show(pair != nullptr);
    m_secondButton->Show(pair != nullptr);
    Bind(wxEVT_BUTTON, &MeasPrintStatusDlg::OnButton, this);

    auto* texts = new wxBoxSizer(wxVERTICAL);
    texts->Add(m_first, wxSizerFlags().Expand());
    texts->Add(m_second, wxSizerFlags().Expand().Border(wxTOP, FromDIP(5)));
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    buttons->Add(m_single, wxSizerFlags().Expand());
    buttons->Add(m_firstButton, wxSizerFlags().Expand());
    buttons->Add(m_secondButton, wxSizerFlags().Expand().Border(wxTOP, FromDIP(5)));

    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->SetMinSize(FromDIP(sizeMeasPrintDlg));
    sizer->AddSpacer(FromDIP(5));
    sizer->Add(m_picture, wxSizerFlags().CenterVertical().Border(wxALL, FromDIP(10)));
    sizer->Add(texts, wxSizerFlags(1).CenterVertical().Border(wxTOP | wxBOTTOM, FromDIP(10)));
    sizer->Add(buttons, wxSizerFlags().CenterVertical().Border(wxLEFT | wxRIGHT, FromDIP(10)));
    sizer->AddSpacer(FromDIP(15));
    SetSizerAndFit(sizer);
    CentreOnParent(wxBOTH);
}

// Wrapping comes before escaping, so that a doubled "&" is not measured as two characters. Each
// text is wrapped with its own label because the first may have the heading font. An empty second
// text is hidden, which also takes its border out of the layout, and the dialog is then fitted and
// centred for its new size.
void MeasPrintStatusDlg::SetMessage(const wxString& first, const wxString& second, bool wrap)
{
    const int width = FromDIP(TextWidth);
    m_first->SetLabel(wxControl::EscapeMnemonics(wrap ? VyrHelper::WrapString(first, m_first, width) : first));
    m_second->SetLabel(
        wxControl::EscapeMnemonics(wrap ? VyrHelper::WrapString(second, m_second, width) : second));
    m_second->Show(!second.empty());
    Fit();
    CentreOnParent(wxBOTH);
}

void MeasPrintStatusDlg::SetStyle(eMsgStatusStyle style)
{
    // A style set again returns here, so repeated reports do not reload the picture or pull the
    // focus back to the button.
    if (style == m_style)
        return;
    m_style = style;
    switch (style)
    {
    case SuccessStyle:
        ShowPicture("success");
        ShowSingleButton(_("OK"), wxID_OK);
        break;
    case ErrorCancelStyle:
        ShowPicture("error");
        ShowSingleButton(_("Cancel"), wxID_CANCEL);
        break;
    case ErrorOkStyle:
        ShowPicture("error");
        ShowSingleButton(_("OK"), wxID_OK);
        break;
    // A style with two buttons changes only the picture here; its captions are chosen in the
    // constructor.
    default:
        if (ButtonsOf(style))
            ShowPicture("warning");
        break;
    }
}

void MeasPrintStatusDlg::SetSpecialStyle(int answer)
{
    ShowPicture("error");
    ShowSingleButton(_("OK"), answer);
    // Stored directly, not through SetStyle(), which would put wxID_OK on the button. A later
    // SetStyle(ErrorOkStyle) finds the style unchanged and so leaves `answer` in place.
    m_style = ErrorOkStyle;
}

wxString MeasPrintStatusDlg::GetFirstText() const
{
    return wxControl::RemoveMnemonics(m_first->GetLabel());
}

wxString MeasPrintStatusDlg::GetSecondText() const
{
    return wxControl::RemoveMnemonics(m_second->GetLabel());
}

void MeasPrintStatusDlg::ShowPicture(const wxString& name)
{
    m_pictureName = name;
    m_picture->SetBitmap(Picture(name));
}

void MeasPrintStatusDlg::ShowSingleButton(const wxString& label, int answer)
{
    m_single->SetLabel(label);
    // The click event carries this id and OnButton() ends the dialog with it, so the id is what
    // the caller of the modal run receives.
    m_single->SetId(answer);
    m_single->Show();
    m_firstButton->Hide();
    m_secondButton->Hide();
    m_single->SetDefault();
    m_single->SetFocus();
    Layout();
}

void MeasPrintStatusDlg::OnButton(wxCommandEvent& event)
{
    // Told apart by the window, not by the id: the single button can have any answer as its id,
    // and it may share wxID_OK with the first of the pair. Clicks from elsewhere go on to the
    // usual handling.
    const wxObject* source = event.GetEventObject();
    if (source == m_single || source == m_firstButton || source == m_secondButton)
        EndModal(event.GetId());
    else
        event.Skip();
}
