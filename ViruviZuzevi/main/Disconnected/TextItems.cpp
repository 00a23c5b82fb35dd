/*
 * Builds the static texts of the page and its panels, singly or as a caption with an empty value
 * that the caller fills in later through the returned pointer.
 */
#include "main/Disconnected/TextItems.h"

#include <orvane/ui/Fonts.h>

namespace
{

constexpr int Gap = 5;
constexpr int Indent = 10;

} // namespace

wxStaticText* NewText(wxWindow* parent, const wxString& text, const wxFont& font, const wxColour& background)
{
    // The text is set last, through SetLabelText(), so that the control is sized for its final
    // font and an ampersand in a name is shown and not taken for a mnemonic.
    auto* control = new wxStaticText(parent, wxID_ANY, wxString());
    control->SetFont(font);
    control->SetBackgroundColour(background);
    control->SetLabelText(text);
    return control;
}

wxStaticText* AddTextItem(wxWindow* parent, wxSizer& sizer, const wxString& label, const wxColour& background)
{
    sizer.Add(NewText(parent, label, QelFont_DefaultBold(), background));
    wxStaticText* value = NewText(parent, {}, QelFont_Default(), background);
    sizer.Add(value, wxSizerFlags().Border(wxLEFT, parent->FromDIP(Gap)));
    return value;
}

wxStaticText* AddTextItemHorizontal(wxWindow* parent, wxSizer& sizer, const wxString& label,
                                    wxSizerItem*& row)
{
    auto* line = new wxBoxSizer(wxHORIZONTAL);
    // The item holds the whole line, so hiding it hides the caption and the value together.
    row = sizer.Add(line, wxSizerFlags().Border(wxLEFT | wxTOP, parent->FromDIP(Indent)));
    return AddTextItem(parent, *line, label, DisconnectedPageColour);
}
