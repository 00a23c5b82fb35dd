/*
 * Builds two forms of one modal dialog, a picture with a message or two paper choices, and ends it
 * with the number of the pressed button. Both constructors make their content first and pass it to
 * LayOut(), which adds the buttons and fits the window. The choices exist only in the second form,
 * and their texts are read after the dialog has ended.
 */
#include "UIPlugins/Resources/Profiles/ColorEdit/VevoVozo/VevoVozoDialog.h"

#include "UIPlugins/Resources/PaperChoice.h"
#include "controls/DialogLayout.h"
#include "util/Modal.h"

#include <orvane/appdata/Themer.h>

#include <wx/button.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

namespace
{

/// The least room that the message form gives its two parts.
struct MessageRoom
{
    wxSize picture;
    wxSize text;
};

void AddAtLeast(wxSizer& row, wxWindow* window, wxSize least, const wxSizerFlags& flags)
{
    // The least size is in device-independent pixels and must be converted before it is compared
    // with the best size, which is in real ones. A longer message therefore enlarges the dialog
    // instead of being cut off.
    least = window->FromDIP(least);
    least.IncTo(window->GetBestSize());
    window->SetMinSize(least);
    row.Add(window, flags);
}

wxString ChosenText(const PaperChoice* choice)
{
    // The message form has no choices, and gives an empty text.
    return choice ? choice->GetSelectedKey() : wxString();
}

} // namespace

VevoVozoDialog::VevoVozoDialog(wxWindow* parent, const wxString& title, const Buttons& buttons,
                               const wxBitmapBundle& picture, const wxString& message, bool large)
    : wxDialog(parent, DialogId::Level2, title)
{
    const MessageRoom room = large ? MessageRoom{{100, 100}, {300, 125}} : MessageRoom{{50, 50}, {250, 50}};
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    AddAtLeast(*row, new wxStaticBitmap(this, wxID_ANY, picture), room.picture,
               wxSizerFlags().Border(wxRIGHT, FromDIP(DialogSpacing::Gap)));
    // Without the escape, an '&' in the message would be taken for a mnemonic mark and not shown.
    AddAtLeast(*row, new wxStaticText(this, wxID_ANY, wxControl::EscapeMnemonics(message)), room.text,
               wxSizerFlags(1));
    LayOut(row, buttons, !large && buttons.front() == _("OK"));
}

VevoVozoDialog::VevoVozoDialog(wxWindow* parent, const wxString& title, const wxArrayString& sizes,
                               const wxArrayString& trays, const Buttons& buttons)
    : wxDialog(parent, DialogId::Level2, title), m_paperSizeChoice(new PaperChoice(this)),
      m_inputTrayChoice(new PaperChoice(this))
{
    // The same list serves as keys and as shown texts, so the selected key is the very text that
    // the operator saw.
    m_paperSizeChoice->SetEntries(sizes, sizes);
    m_inputTrayChoice->SetEntries(trays, trays);
    wxFlexGridSizer* form = NewForm(*this);
    AddFormRow(*form, _("Paper size:"), m_paperSizeChoice);
    AddFormRow(*form, _("Input tray:"), m_inputTrayChoice);
    LayOut(form, buttons, false);
}

wxString VevoVozoDialog::GetPaperSize() const
{
    return ChosenText(m_paperSizeChoice);
}

wxString VevoVozoDialog::GetInputTray() const
{
    return ChosenText(m_inputTrayChoice);
}

void VevoVozoDialog::LayOut(wxSizer* content, const Buttons& buttons, bool centreButtons)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // The index is the window id and so the result: 'Refine', 'New' and 'Cancel' give 0, 1 and 2.
    // SetEscapeId() is overwritten on each pass, which leaves the last button for Escape; a lone
    // button is both default and escape.
    for (int id = 0; id < std::ssize(buttons); ++id)
    {
        auto* button = new wxButton(this, id, buttons[id]);
        row->Add(button, wxSizerFlags().Border(wxLEFT, id == 0 ? 0 : FromDIP(DialogSpacing::Gap)));
        if (id == 0)
            button->SetDefault();
        SetEscapeId(id);
    }
    // wxDialog does not close by itself for ids such as 0 and 1, so one handler ends the dialog
    // for all the buttons.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) { EndModal(event.GetId()); });

    const int margin = FromDIP(DialogSpacing::Margin);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(content, wxSizerFlags(1).Expand().Border(wxALL, margin));
    sizer->Add(row, wxSizerFlags()
                        .Align(centreButtons ? wxALIGN_CENTRE_HORIZONTAL : wxALIGN_RIGHT)
                        .Border(wxLEFT | wxRIGHT | wxBOTTOM, margin));
    SetBackgroundColour(GetTheme("Dialog").background);
    SetSizerAndFit(sizer);
    // Centring needs the final size, so it follows the fit.
    CentreOnParent();
}
