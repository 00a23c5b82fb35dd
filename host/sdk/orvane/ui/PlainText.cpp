#include <orvane/ui/PlainText.h>

wxStaticText* NewPlainText(wxWindow* parent, const wxString& text, const wxFont& font, const wxColour& colour)
{
    auto* label = new wxStaticText(parent, wxID_ANY, {});
    label->SetFont(font);
    label->SetForegroundColour(colour);
    label->SetLabelText(text);
    return label;
}
