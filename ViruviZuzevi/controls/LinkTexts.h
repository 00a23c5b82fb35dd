#pragma once

#include "controls/ToolTipWidgets.h"

/// A CustomStaticText was clicked. The event has the text's id and is queued to its parent.
wxDECLARE_EVENT(wxEVT_CUSTOMSTATICTEXT, wxCommandEvent);

/// An underlined text in the link colour, with a hand cursor.
class ClickableText : public CustomStaticToolTipText
{
public:
    ClickableText(wxWindow* parent, wxWindowID id, const wxString& label,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                  const wxString& name = "staticText");

    /// The cursor that comes back when the mouse leaves.
    const wxCursor& GetOldCursor() const { return m_oldCursor; }
    void SetOldCursor(const wxCursor& cursor) { m_oldCursor = cursor; }

protected:
    virtual void OnClick() = 0;
    virtual void ShowHovered(bool hovered);

private:
    void OnMouseEvent(wxMouseEvent& event);

    wxCursor m_oldCursor;
    bool m_hasHandCursor = false;
};

/// A link that turns red under the mouse and opens its URL with the desktop's default handler.
class CustomLinkText : public ClickableText
{
public:
    /// Without a URL, the label is opened.
    CustomLinkText(wxWindow* parent, wxWindowID id, const wxString& label, const wxString& url,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                   const wxString& name = "staticText");

    void SetURL(const wxString& url) { m_url = url; }

private:
    void OnClick() override;
    void ShowHovered(bool hovered) override;
    void OnActivate(wxActivateEvent& event);

    wxString m_url;
};

/// A link that sends wxEVT_CUSTOMSTATICTEXT.
class CustomStaticText : public ClickableText
{
public:
    using ClickableText::ClickableText;

private:
    void OnClick() override;
};
