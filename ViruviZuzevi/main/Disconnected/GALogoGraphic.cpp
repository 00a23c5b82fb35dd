/*
 * Keeps two pictures and two contact texts and paints those that are present in one centred
 * column; both setters only store and call Refresh(), and the places are worked out anew at every
 * paint.
 */
#include "main/Disconnected/GALogoGraphic.h"

#include "main/Disconnected/TextItems.h"
#include "util/VyrHelper.h"

#include <orvane/ui/Fonts.h>

#include <wx/dcclient.h>
#include <wx/translation.h>

namespace
{

constexpr int Gap = 5;
constexpr int ContactWidth = 200;

} // namespace

GALogoGraphic::GALogoGraphic(wxWindow* parent, int id, const wxPoint& pos)
    : wxPanel(parent, id, pos, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE)
{
    SetBackgroundColour(DisconnectedPageColour);
    SetFont(QelFont_SmallLight());
    Bind(wxEVT_PAINT, &GALogoGraphic::OnPaint, this);
}

void GALogoGraphic::Setbitmap(const wxBitmap& logo, const wxBitmap& model)
{
    m_logo = logo;
    m_model = model;
    Refresh();
}

void GALogoGraphic::SetStaticText(const wxString& support, const wxString& email)
{
    const auto keep = [this](wxString& kept, const wxString& text) {
        // The limit applies to the contact alone, as OnPaint() puts the label before it. The
        // shortened text is what is kept.
        if (!text.empty())
            kept = VyrHelper::TruncateLongName(text, TruncateType::End, this, FromDIP(ContactWidth));
    };
    keep(m_support, support);
    keep(m_email, email);
    Refresh();
}

void GALogoGraphic::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    int top = 0;
    // Gives the place for an item and moves `top` below it. In a panel 300 wide, a first picture
    // of 100 by 80 goes to (100, 0) and the next item starts at 85. It is called only for what is
    // drawn, so an absent item leaves no hole.
    const auto nextPlace = [&](const wxSize& size) {
        const wxPoint place((GetClientSize().x - size.x) / 2, top);
        top += size.y + FromDIP(Gap);
        return place;
    };

    // The model comes first here, while Setbitmap() takes the logo first.
    for (const wxBitmap& picture : {m_model, m_logo})
    {
        if (picture.IsOk())
            dc.DrawBitmap(picture, nextPlace(picture.GetLogicalSize()), true);
    }
    top += FromDIP(Gap);
    dc.SetTextForeground(*wxBLACK);
    for (const auto& [label, contact] :
         {std::pair(_("Support: "), m_support), std::pair(_("E-mail: "), m_email)})
    {
        if (!contact.empty())
            dc.DrawText(label + contact, nextPlace(dc.GetTextExtent(label + contact)));
    }
}
