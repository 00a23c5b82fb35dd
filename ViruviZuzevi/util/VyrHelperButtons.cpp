/*
 * Draws a button's text, with or without an icon, into bitmaps and hands them to the button. Each
 * public method measures the text, fills in a Face with the layout and has it drawn twice, in
 * black for the normal state and in a paler colour that serves both the disabled and the pressed
 * one. As both pictures come from one Face, the text does not move when the state changes.
 */
#include "util/VyrHelper.h"

#include <orvane/appdata/Themer.h>
#include <orvane/ui/Bitmaps.h>

#include <algorithm>

namespace
{

constexpr int MinHeight = 15;
constexpr int MinWidth = 80;
constexpr int Margin = 5;

/// Where a button's pictures have their text and their icon.
struct Face
{
    wxString text;
    wxFont font;
    wxSize size;
    int textX = 0;
    int textHeight = 0;
    int iconX = 0;

    // Only the height is settled here; the caller sets the width and the x positions before
    // Draw(). The font is the window's at this moment, so a change of font has to come first.
    Face(const wxString& label, const wxWindow& window)
        : text(label), font(window.GetFont()), textHeight(window.GetTextExtent(label).y)
    {
        size.y = std::max(MinHeight, textHeight);
    }

    wxBitmap Draw(const wxColour& colour, const wxBitmap& icon) const
    {
        const wxBitmap bitmap =
            QelBitmapFactory::CreateTextBitmap(size, {textX, (size.y - textHeight) / 2}, font, text, colour);
        if (!icon.IsOk())
            return bitmap;
        return QelBitmapFactory::MergeBitmaps(bitmap, icon, {iconX, (size.y - icon.GetLogicalSize().y) / 2});
    }
};

void SetPictures(wxBitmapButton& button, const wxBitmap& normal, const wxBitmap& dimmed)
{
    button.SetBitmapLabel(normal);
    button.SetBitmapDisabled(dimmed);
    button.SetBitmapPressed(dimmed);
}

} // namespace

void VyrHelper::AssignBitmaps(const wxString& text, const wxWindow* window, wxBitmapButton* button)
{
    const int width = GetWidth(window, text);
    const bool isLong = width >= MinWidth;
    Face face(text, *window);
    // A text 50 wide is centred at 15 in a picture of 80; one 100 wide gets a margin of 5 on
    // either side and a picture of 110.
    face.size.x = isLong ? width + 2 * Margin : MinWidth;
    face.textX = isLong ? Margin : (MinWidth - width) / 2;
    SetPictures(*button, face.Draw(*wxBLACK, wxNullBitmap), face.Draw({190, 190, 190}, wxNullBitmap));
}

void VyrHelper::AssignBitmaps(const wxBitmap& icon, const wxString& text, const wxWindow* window,
                              wxBitmapButton* button)
{
    constexpr int IconRoom = 15;
    constexpr int IconGap = 3;
    constexpr int TextRoom = MinWidth - IconRoom;

    const int width = GetWidth(window, text);
    const bool isLong = width >= TextRoom;
    Face face(text, *window);
    // The icon always has 15 pixels at the right, whatever its real width. A text 45 wide starts
    // at 10 with the icon at 65; one 70 wide makes the picture 93 and puts the icon at 78.
    face.size.x = isLong ? Margin + width + IconGap + IconRoom : MinWidth;
    face.textX = isLong ? Margin : (TextRoom - width) / 2;
    face.iconX = face.size.x - IconRoom;
    SetPictures(*button, face.Draw(*wxBLACK, icon), face.Draw({87, 73, 73}, icon));
}

void VyrHelper::BitmapsButton(const wxBitmap& icon, const wxBitmap& secondIcon, const wxString& text,
                              wxWindow* window, wxBitmapButton* button, BtnComponentRect& parts,
                              bool iconFirst, bool useThemeFont)
{
    constexpr int MinWidthWithIcon = 100;
    // This must precede the measuring and the Face, which both use the window's font. The window
    // keeps the font afterwards.
    if (useThemeFont)
        window->SetFont(GetTheme("Default").textFont);

    const int iconWidth = icon.IsOk() ? icon.GetLogicalSize().x : 0;
    const int width = std::max(iconWidth + GetWidth(window, text) + 2 * Margin, MinWidthWithIcon);
    Face face(text, *window);
    face.size.x = width;
    face.textX = iconFirst ? iconWidth + Margin : Margin;
    // Both icons are placed by the width of `icon`. With 16 pixels for it and a text 50 wide, the
    // picture is 100: an icon in front is at 5 and the text at 21, an icon behind is at 84 and the
    // text at 5.
    face.iconX = iconFirst ? Margin : width - iconWidth;
    SetPictures(*button, face.Draw(*wxBLACK, icon), face.Draw({140, 140, 140}, secondIcon));

    const int height = button->GetSize().y;
    const int iconRoom = iconWidth + Margin;
    parts.text = iconFirst ? wxRect(iconRoom, 0, width, height) : wxRect(0, 0, width - iconWidth, height);
    parts.icon = wxRect(iconFirst ? 0 : width - iconRoom, 0, iconRoom, height);
}
