#pragma once

#include <orvane/accessibility/AUTLControlT.h>
#include <orvane/appdata/ResourceService.h>

#include <wx/checkbox.h>
#include <wx/panel.h>

#include <array>

/// An owner-drawn tool-bar button: an icon, a text, perhaps a drop-down arrow or an embedded control.
/// A click queues a wxEVT_MENU with the button's id to the parent: as the button goes down, or, for a button
/// that opens a menu, as it comes up again over the button. A button that was made with the default size
/// follows its content.
class DCToolButton : public AUTLButtonT<DCToolButton, wxPanel>
{
public:
    enum class ImageAlign
    {
        BeforeText,
        AfterText,
        WithoutText
    };

    static constexpr int Height = 30;
    static constexpr char DefaultName[] = "DCToolButton";

    explicit DCToolButton(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                          const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                          const wxString& name = DefaultName);
    DCToolButton(wxWindow* parent, const wxFont& font, wxWindowID id = wxID_ANY,
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                 long style = wxTAB_TRAVERSAL, const wxString& name = DefaultName);

    /// `name`, the untranslated command word, becomes the window name unless it is empty. With `menuItem`,
    /// the tool bar offers the button in its chevron menu when it does not fit.
    void SetText(const wxString& text, const wxString& name = {}, bool hideText = false,
                 bool menuItem = true);
    const wxString& GetText() const { return m_text; }
    void SetTextColorColor(const wxColour& colour);

    void SetBitmap(const wxBitmap& bitmap, ImageAlign align);
    void SetBitmap(const wxBitmap& bitmap, enumImageType state);
    /// Gives the button the host's pictures of a type, for all four looks.
    static void SetToolButtonBitmap(DCToolButton* button, enumButtonType type,
                                    ImageAlign align = ImageAlign::BeforeText);
    static void SetStateBitmap(DCToolButton* button, enumButtonType type, enumImageType state,
                               const wxBitmap& fallback);

    /// Gives the button its arrow; it opens a menu.
    void SetAsDropDown();
    static void SetAsDropDown(DCToolButton* button) { button->SetAsDropDown(); }
    bool HasDropDown() const { return m_dropDown; }
    /// Whether the button's command pops a menu up: a drop-down's, or one that its owner marked so, such as
    /// the tool bar's chevron.
    bool OpensMenu() const { return m_dropDown || m_opensMenu; }
    void SetOpensMenu(bool opens) { m_opensMenu = opens; }
    void ShowBorder(bool right, bool left);

    /// Embeds a child of this button.
    void SetCheckBox(wxCheckBox* checkBox);
    void SetComboBox(wxControl* comboBox);
    void SetWindow(wxWindow* window);

    bool Enable(bool enable = true) override;
    /// The button's own flag, whatever the state of its parents.
    bool IsEnabled() const { return IsThisEnabled(); }
    /// Ends the pressed look, which otherwise lasts until the mouse leaves.
    void ClearButtonState();
    bool AcceptsFocus() const override { return m_acceptsFocus; }
    void SetAcceptsFocus(bool accepts);

    /// Only action buttons give way when the tool bar is too narrow.
    void SetActionButton(bool action) { m_actionButton = action; }
    bool IsActionButton() const { return m_actionButton; }
    bool CanOverflow() const;
    bool AllowsMenuItem() const { return m_menuItem; }
    /// For the tool bar: hides the button without undoing what its owner said with Show().
    void SetOverflowed(bool overflowed);
    bool IsOverflowed() const { return m_overflowed; }
    /// Whether the button can show its icon alone: a shown action button with an icon and a text, sized by
    /// its content, that embeds nothing.
    bool CanBeCompact() const;
    /// For the tool bar: the icon alone (the text stays the accessible name), or the whole button again. The
    /// bar lays itself out and then calls OfferTextAsToolTip(); the button tells nobody.
    void SetCompact(bool compact);
    bool IsCompact() const { return m_compact; }
    /// Whether the text is drawn; where it is not, it is the tool tip.
    bool ShowsText() const;
    /// Makes the text the tool tip while it is not drawn, and takes the tip away otherwise.
    void OfferTextAsToolTip();
    bool Show(bool show = true) override;

    void DrawSeparator(wxDC& dc) const;
    void OnAccessiblePress() { SendCommand(); }

private:
    void OnPaint(wxPaintEvent& event);
    void OnMouseLeftDown(wxMouseEvent& event);
    void OnMouseLeftUp(wxMouseEvent& event);
    void OnMouseEnter(wxMouseEvent& event);
    void OnMouseLeave(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnFocusChange(wxFocusEvent& event);

    void SendCommand();
    void SetLook(enumImageType look);
    void FitToContent();
    wxSize ContentSize(bool withText) const;
    void Embed(wxWindow* window);
    void DrawSideLines(wxDC& dc) const;
    void DrawContent(wxDC& dc) const;
    const wxBitmap& Bitmap(enumImageType state) const;

    std::array<wxBitmap, 4> m_bitmaps; ///< By enumImageType.
    wxBitmap m_arrow;
    enumImageType m_look = enumImageType::Normal;
    ImageAlign m_align = ImageAlign::BeforeText;
    wxString m_text;
    wxColour m_textColour;
    wxSize m_wideMinSize; ///< While compact, the minimum size with the text.
    int m_embeddedWidth = 0;
    bool m_defaultSize;
    bool m_leftLine = true;
    bool m_rightLine = false;
    bool m_hasIcon = false;
    bool m_hideText = false;
    bool m_menuItem = false;
    bool m_dropDown = false;
    bool m_opensMenu = false;
    bool m_pressedForMenu = false; ///< the button went down for a menu, which comes as it goes up
    bool m_actionButton = true;
    bool m_acceptsFocus = true;
    bool m_offered = true;
    bool m_overflowed = false;
    bool m_compact = false;
};
