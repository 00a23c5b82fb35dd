#pragma once

#include <orvane/accessibility/AUTLTabCtrlT.h>

#include <wx/bitmap.h>
#include <wx/notebook.h>

#include <vector>

/// How a tab is drawn in one state. Without pictures it is flat, and the selected one is underlined.
struct CNTabLook
{
    wxBitmap left;
    wxBitmap middle; ///< repeated between the other two
    wxBitmap right;
    int margin = 12; ///< between the tab's edge and its content
    wxColour text;
};

/// How a notebook's strip of tabs is drawn.
struct CNNotebookCustomInfo
{
    CNTabLook selected;
    CNTabLook normal;
    CNTabLook hover;
    int tabHeight = 0; ///< a minimum; tabs are always high enough for their text
    wxColour lineColour;
    wxColour backgroundColour;
    wxBitmap background; ///< tiled behind the tabs
    bool centreTabs = false;
};

/// A notebook with tabs at the top that it draws itself. It sends the toolkit's notebook events, and a page
/// change can be vetoed. Create() follows construction, so that a subclass's hooks apply.
class CNOwnerDrawNotebook : public AUTLTabCtrlT<CNOwnerDrawNotebook, wxNotebookBase>
{
public:
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE,
                const wxString& name = "CNOwnerDrawNotebook");

    /// In client coordinates; empty for a page that does not exist.
    wxRect GetTabRect(size_t page) const;

    bool InsertPage(size_t page, wxWindow* window, const wxString& text, bool select = false,
                    int image = NO_IMAGE) override;
    bool DeleteAllPages() override;
    int SetSelection(size_t page) override { return DoSetSelection(page, SetSelection_SendEvent); }
    int ChangeSelection(size_t page) override { return DoSetSelection(page); }
    bool SetPageText(size_t page, const wxString& text) override;
    wxString GetPageText(size_t page) const override;
    bool SetPageImage(size_t page, int image) override;
    int GetPageImage(size_t page) const override;
    void SetPadding(const wxSize& padding) override;
    /// Only the height counts: each tab is as wide as its content.
    void SetTabSize(const wxSize& size) override;
    wxSize CalcSizeFromPage(const wxSize& pageSize) const override;
    int HitTest(const wxPoint& point, long* flags = nullptr) const override;
    bool AcceptsFocus() const override { return true; }

    /// Fills in m_customInfo. Called once, by Create(); what it leaves unset comes from the theme.
    virtual void SetCustomInfo() { DefaultCustomInfo(); }
    /// Extra room around each tab's content.
    virtual wxSize GetTabPadding() const { return m_padding; }
    virtual void CustomDrawBorder(wxDC& dc, const wxRect& rect);
    /// The room that pages get, given the room below the tabs.
    virtual wxSize AdjustSize(const wxSize& size) const;
    virtual wxSize GetBorderDimensions(wxBorder border) const;
    /// The room before the first tab.
    virtual int GetTabIndent() const { return 0; }

protected:
    /// Gives the colours of m_customInfo that are unset those of the theme "Notebook".
    void DefaultCustomInfo();

    wxRect GetPageRect() const override;
    void DoSize() override;
    wxWindow* DoRemovePage(size_t page) override;
    void UpdateSelectedPage(size_t page) override;
    wxBookCtrlEvent* CreatePageChangingEvent() const override;
    void MakeChangedEvent(wxBookCtrlEvent& event) override;

    CNNotebookCustomInfo m_customInfo;

private:
    struct Tab
    {
        wxString text;
        int image;
    };

    int StripHeight() const;
    int TabWidth(const Tab& tab) const;
    wxBitmap TabImage(const Tab& tab) const;
    void DrawTab(wxDC& dc, int page);
    void OnPaint(wxPaintEvent&);
    void OnLeftDown(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnFocusChange(wxFocusEvent& event);

    std::vector<Tab> m_tabs;
    wxSize m_padding;
    int m_hoveredPage = wxNOT_FOUND;
};
