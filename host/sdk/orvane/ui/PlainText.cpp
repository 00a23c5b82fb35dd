#include <orvane/ui/PlainText.h>

namespace
{

/// Left to itself, a static text has the toolkit build a label of its own whenever a font or colour that it
/// was not given is asked for, as setting its font does. Its defaults are the same for every one of them.
class PlainText : public wxStaticText
{
public:
    /// It is measured once, when it has its font and text: each change of either would measure it again.
    explicit PlainText(wxWindow* parent)
        : wxStaticText(parent, wxID_ANY, {}, wxDefaultPosition, wxSize(1, 1), wxST_NO_AUTORESIZE)
    {
        SetMinSize(wxDefaultSize);
    }

    void Finish()
    {
        SetWindowStyleFlag(GetWindowStyleFlag() & ~wxST_NO_AUTORESIZE);
        InvalidateBestSize();
        SetSize(GetBestSize());
    }

    wxVisualAttributes GetDefaultAttributes() const override
    {
        static const wxVisualAttributes defaults = GetClassDefaultAttributes();
        return defaults;
    }
};

} // namespace

wxStaticText* NewPlainText(wxWindow* parent, const wxString& text, const wxFont& font, const wxColour& colour)
{
    auto* label = new PlainText(parent);
    label->SetFont(font);
    label->SetForegroundColour(colour);
    label->SetLabelText(text);
    label->Finish();
    return label;
}
