#pragma once

#include "UIPlugins/General/InfoCard.h"

#include <vector>

/// A tile of the Tools page: an icon, a title and the lines of a description. Its owner puts buttons on it.
class ToolsButtonPanel : public InfoCard
{
public:
    /// `description` is wrapped already.
    ToolsButtonPanel(wxWindow* parent, const wxBitmap& icon, const wxString& title,
                     const wxString& description);

    const wxString& GetTitle() const { return m_title; }
    /// The room that the icon and the texts take, from the top left corner.
    wxSize GetContentSize() const;

private:
    void LoadDescVector(const wxString& description);
    void OnPaint(wxPaintEvent& event) override;
    int TopOfLine(size_t line) const;

    const wxString m_title;
    std::vector<wxString> m_descriptionLines;
    const wxBitmap m_icon;
};
