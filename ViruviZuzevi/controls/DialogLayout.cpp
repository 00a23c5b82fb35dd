#include "controls/DialogLayout.h"

#include <orvane/appdata/Themer.h>
#include <orvane/ui/ScreenFit.h>

#include <wx/stattext.h>

void LayOutDialog(wxDialog& dialog, wxSizer* content, wxWindow* help,
                  std::initializer_list<wxWindow*> buttons, std::span<wxWindow* const> yielding)
{
    const int margin = dialog.FromDIP(DialogSpacing::Margin);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    if (help)
        row->Add(help, wxSizerFlags().CenterVertical());
    row->AddStretchSpacer();
    for (wxWindow* button : buttons)
        row->Add(button, wxSizerFlags().CenterVertical().Border(wxLEFT, dialog.FromDIP(DialogSpacing::Gap)));

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(content, wxSizerFlags(1).Expand().Border(wxALL, margin));
    sizer->Add(row, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, margin));
    dialog.SetBackgroundColour(GetTheme("Dialog").background);
    dialog.SetSizerAndFit(sizer);
    FitToScreen(dialog, *row, yielding);
}

wxFlexGridSizer* NewForm(const wxWindow& window)
{
    auto* form = new wxFlexGridSizer(2, window.FromDIP(wxSize(DialogSpacing::Gap, DialogSpacing::Gap)));
    form->AddGrowableCol(1);
    return form;
}

void AddFormRow(wxFlexGridSizer& form, const wxString& caption, wxWindow* control, bool severalLines)
{
    auto* text = new wxStaticText(control->GetParent(), wxID_ANY, wxControl::EscapeMnemonics(caption));
    // Screen readers take a control's name from the text before it.
    text->MoveBeforeInTabOrder(control);
    form.Add(text, severalLines ? wxSizerFlags().Border(wxTOP, text->FromDIP(DialogSpacing::Gap / 2))
                                : wxSizerFlags().CenterVertical());
    form.Add(control, wxSizerFlags().Expand());
}
