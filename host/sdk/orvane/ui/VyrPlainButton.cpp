/*
 * Gives a GTK button a flat look through a style sheet of its own. Each setter stores its colour
 * and has ApplyStyle() write the whole sheet again from both members, so the order of the setters
 * does not matter.
 */
#include <orvane/ui/VyrPlainButton.h>

#include <gtk/gtk.h>

namespace
{

wxString CssOf(const wxColour& colour)
{
    return colour.GetAsString(wxC2S_HTML_SYNTAX);
}

} // namespace

VyrPlainButton::VyrPlainButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                               const wxSize& size, long style, const wxValidator& validator,
                               const wxString& name)
    : wxButton(parent, id, label, pos, size, style, validator, name)
{
}

void VyrPlainButton::SetCustomBackgroundColour(const wxColour& colour)
{
    m_face = colour;
    ApplyStyle();
}

void VyrPlainButton::SetBoundaryColor(const wxColour& colour)
{
    m_boundary = colour;
    ApplyStyle();
}

void VyrPlainButton::ApplyStyle()
{
    // The desktop's theme draws buttons with gradients and shadows of its own; this face is flat.
    wxString css = "button { background-image: none; box-shadow: none; border-radius: 4px; padding: 0 18px;";
    // A colour that was never set adds no rule, and that part stays as the theme has it.
    if (m_face.IsOk())
        css += " background-color: " + CssOf(m_face) + ";";
    if (m_boundary.IsOk())
        css += " border: 1px solid " + CssOf(m_boundary) + ";";
    css += " }";

    GtkWidget* widget = static_cast<GtkWidget*>(GetHandle());
    if (!widget)
        return;
    GtkStyleContext* context = gtk_widget_get_style_context(widget);
    static GQuark key = g_quark_from_static_string("orvane-plain-button");
    auto* provider = static_cast<GtkCssProvider*>(g_object_get_qdata(G_OBJECT(widget), key));
    // One provider is kept on the widget under the key and reused; otherwise each change of colour
    // would add another to the style context.
    if (!provider)
    {
        provider = gtk_css_provider_new();
        gtk_style_context_add_provider(context, GTK_STYLE_PROVIDER(provider),
                                       GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
        // The style context holds its own reference; this hands ours to the widget, which drops it
        // when it is destroyed.
        g_object_set_qdata_full(G_OBJECT(widget), key, provider, g_object_unref);
    }
    // Loading replaces what the provider held before, hence the complete sheet.
    gtk_css_provider_load_from_data(provider, css.utf8_str(), -1, nullptr);
}
