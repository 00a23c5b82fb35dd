#pragma once

#include "UIPlugins/General/InfoCard.h"

#include <vector>

/// A tile of the Tools page: an icon, a title and the lines of a description. Its owner puts buttons on it.
class ToolsButtonPanel : public InfoCard
{
public:
    /// Where the texts start, from the left edge.
    static constexpr int TextLeft = 75;

    /// `description` is wrapped at `width` pixels.
    ToolsButtonPanel(wxWindow* parent, const wxBitmap& icon, const wxString& title, const wxString& description,
                     int width);

    const wxString& GetTitle() const { return m_title; }
    /// Wraps the title and the description again, into lines no wider than `width` pixels, or their longest word.
    void WrapDescription(int width);
    /// The room that the icon and the texts take, from the top left corner.
    wxSize GetContentSize() const;

private:
    void OnPaint(wxPaintEvent& event) override;
    int TopOfLine(size_t line) const;
    int TitleLineHeight() const;

    const wxString m_title;
    const wxString m_description;
    std::vector<wxString> m_titleLines;
    std::vector<wxString> m_descriptionLines;
    const wxBitmap m_icon;
};
