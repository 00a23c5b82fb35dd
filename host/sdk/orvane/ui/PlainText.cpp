#include <orvane/ui/PlainText.h>

#include <wx/fontutil.h>

#include <gtk/gtk.h>

namespace
{

/// Left to itself, a static text has the toolkit build a label of its own whenever a font or colour that it
/// was not given is asked for, as setting its font does. Its defaults are the same for every one of them.
///
/// Its font and colour are attributes of its text rather than a style sheet of its own, as the toolkit would
/// give it: the toolkit would parse a sheet and restyle the label for each of them, and a page has dozens.
class PlainText : public wxStaticText
{
public:
    /// It is measured once, when it has its font and text: each change of either would measure it again.
    explicit PlainText(wxWindow* parent)
        : wxStaticText(parent, wxID_ANY, {}, wxDefaultPosition, wxSize(1, 1), wxST_NO_AUTORESIZE)
    {
        SetMinSize(wxDefaultSize);
        // Its text comes wrapped where it is to be: asked for its size, a label that wraps is unwrapped to be
        // measured and wrapped again, which has the toolkit measure it anew for each layout.
        gtk_label_set_line_wrap(GTK_LABEL(GetHandle()), false);
    }

    /// Takes both at once: each change of either would build the label's attributes anew.
    void SetLook(const wxFont& font, const wxColour& colour)
    {
        wxWindowBase::SetFont(font);
        wxWindowBase::SetForegroundColour(colour);
        ShowLook();
    }

    void Finish()
    {
        SetWindowStyleFlag(GetWindowStyleFlag() & ~wxST_NO_AUTORESIZE);
        InvalidateBestSize();
        // A label that is made empty gets its text later, and is measured then.
        if (!GetLabel().empty())
            SetSize(GetBestSize());
    }

    bool SetFont(const wxFont& font) override
    {
        if (!wxWindowBase::SetFont(font))
            return false;
        ShowLook();
        return true;
    }

    bool SetForegroundColour(const wxColour& colour) override
    {
        if (!wxWindowBase::SetForegroundColour(colour))
            return false;
        ShowLook();
        return true;
    }

    wxVisualAttributes GetDefaultAttributes() const override
    {
        static const wxVisualAttributes defaults = GetClassDefaultAttributes();
        return defaults;
    }

protected:
    wxSize DoGetBestSize() const override
    {
        return wxControl::DoGetBestSize();
    }

private:
    /// The label keeps its attributes through every change of its text.
    void ShowLook()
    {
        constexpr int ToPango = 257; // 0-255 to 0-65535
        PangoAttrList* attributes = pango_attr_list_new();
        if (const wxFont font = GetFont(); font.IsOk())
        {
            pango_attr_list_insert(attributes, pango_attr_font_desc_new(font.GetNativeFontInfo()->description));
            if (font.GetUnderlined())
                pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
            if (font.GetStrikethrough())
                pango_attr_list_insert(attributes, pango_attr_strikethrough_new(TRUE));
        }
        if (const wxColour colour = GetForegroundColour(); colour.IsOk())
        {
            pango_attr_list_insert(attributes, pango_attr_foreground_new(colour.Red() * ToPango,
                                                                         colour.Green() * ToPango,
                                                                         colour.Blue() * ToPango));
            if (colour.Alpha() != wxALPHA_OPAQUE)
                pango_attr_list_insert(attributes, pango_attr_foreground_alpha_new(colour.Alpha() * ToPango));
        }
        gtk_label_set_attributes(GTK_LABEL(GetHandle()), attributes);
        pango_attr_list_unref(attributes);
        InvalidateBestSize();
    }
};

} // namespace

wxStaticText* NewPlainText(wxWindow* parent, const wxString& text, const wxFont& font, const wxColour& colour)
{
    auto* label = new PlainText(parent);
    label->SetLook(font, colour);
    label->SetLabelText(text);
    label->Finish();
    return label;
}
