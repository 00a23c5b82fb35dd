#include "controls/DCToolBar.h"

#include "util/Modal.h"
#include "util/Refusal.h"

#include <orvane/appdata/Themer.h>

#include <wx/dcclient.h>
#include <wx/sizer.h>

#include <algorithm>
#include <memory>
#include <ranges>
#include <utility>

namespace
{

constexpr int Outline = 1;
constexpr int ButtonMargin = 4;      // above and below
constexpr int PushButtonMargin = 10; // left and right
constexpr int LeftButtonGap = 5;
constexpr int SpacerWidth = 10;
constexpr int ChevronWidth = 24;
constexpr int Slack = 10; // stays free at the right end
constexpr int MenuGap = 3;

int WidthIfShown(const wxWindow* window, int margin = 0)
{
    return window && window->IsShown() ? window->GetEffectiveMinSize().x + 2 * margin : 0;
}

void AddPushButton(wxSizer& sizer, wxButton* button)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(button, wxSizerFlags().Border(wxTOP | wxBOTTOM, ButtonMargin));
    sizer.Add(column, wxSizerFlags().CentreVertical().Border(wxLEFT | wxRIGHT, PushButtonMargin));
}

} // namespace

DCToolBar::DCToolBar(wxWindow* parent, wxWindowID id, const wxPoint& pos)
    : wxPanel(parent, id, pos, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE),
      m_chevron(new DCToolButton(this, ChevronId))
{
    SetBackgroundColour(GetTheme("Toolbar").background);

    m_chevron->SetText(_("More commands"), {}, true, false);
    DCToolButton::SetToolButtonBitmap(m_chevron, enumButtonType::Chevron);
    m_chevron->ShowBorder(false, false);
    m_chevron->SetMinSize(FromDIP(wxSize(ChevronWidth, DCToolButton::Height)));
    m_chevron->SetAcceptsFocus(false);
    m_chevron->SetOverflowed(true);
    m_chevron->SetOpensMenu(true);

    Bind(wxEVT_PAINT, &DCToolBar::OnPaint, this);
    Bind(wxEVT_SIZE, &DCToolBar::OnSize, this);
    Bind(wxEVT_MENU, &DCToolBar::OnChevronBtn, this, ChevronId);
}

// Building

void DCToolBar::SetHeader(const wxString& title, const wxString& subtitle)
{
    if (!m_title)
    {
        const Theme& theme = GetTheme("Toolbar");
        m_title = AddLabel(theme.titleFont);
        m_title->SetTextColorColor(theme.titleText);
        m_subtitle = AddLabel(theme.subtitleFont);
        m_subtitle->SetTextColorColor(theme.secondaryText);
    }
    m_title->SetText(title);
    m_subtitle->SetText(subtitle);
    FitButtons();
}

DCToolButton* DCToolBar::AddLabel(const wxFont& font)
{
    auto* label = new DCToolButton(this, font);
    label->ShowBorder(false, false);
    label->SetActionButton(false);
    label->SetAcceptsFocus(false);
    AddButton(label);
    return label;
}

void DCToolBar::AddButton(DCToolButton* button)
{
    m_buttons.push_back(button);
}

DCToolButton* DCToolBar::AddButton(wxWindowID id, const wxString& text, const wxString& name,
                                   enumButtonType picture)
{
    auto* button = new DCToolButton(this, id);
    button->SetText(text, name);
    DCToolButton::SetToolButtonBitmap(button, picture);
    AddButton(button);
    return button;
}

void DCToolBar::AddDummyButton()
{
    m_spacer = AddLabel(GetFont());
    m_spacer->Disable();
}

void DCToolBar::GiveWayFirst(DCToolButton* button)
{
    m_leastUsed.push_back(button);
}

void DCToolBar::GiveWayLast(DCToolButton* button)
{
    m_changes.push_back(button);
}

wxButton* DCToolBar::AddNormalButton(wxWindowID id, const wxString& label)
{
    m_rightButton = new wxButton(this, id, label);
    return m_rightButton;
}

wxButton* DCToolBar::AddNormalButtonLeft(wxWindowID id, const wxString& label, const wxString& tooltip)
{
    m_leftButton = new wxButton(this, id, label);
    if (!tooltip.empty())
        m_leftButton->SetToolTip(tooltip);
    return m_leftButton;
}

void DCToolBar::Realize()
{
    SetSizer(nullptr);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->AddSpacer(Outline);
    if (m_leftButton)
    {
        AddPushButton(*sizer, m_leftButton);
        sizer->AddSpacer(LeftButtonGap);
    }

    const auto buttonFlags = wxSizerFlags().Expand().Border(wxTOP | wxBOTTOM, ButtonMargin);
    for (DCToolButton* button : m_buttons)
    {
        wxSize size = button->GetSize(); // Its owner may have widened it.
        size.IncTo(button->GetMinSize());
        button->SetMinSize(size);
        sizer->Add(button, wxSizerFlags(buttonFlags).Proportion(button == m_spacer ? 1 : 0));
    }
    if (m_spacer)
        m_spacer->SetMinSize(wxSize(SpacerWidth, 0));
    else
        sizer->AddStretchSpacer();

    sizer->Add(m_chevron, buttonFlags);
    if (m_rightButton)
        AddPushButton(*sizer, m_rightButton);
    sizer->AddSpacer(Outline);

    SetSizer(sizer);
    InvalidateBestSize();
    FitButtons();
}

wxSize DCToolBar::DoGetBestSize() const
{
    wxSize size = GetSizer() ? GetSizer()->GetMinSize() : wxSize();
    // The bar must not keep its window from getting narrower: the chevron takes what does not fit.
    if (!m_buttons.empty())
        size.x = FromDIP(ChevronWidth);
    size.IncTo(wxSize(0, FromDIP(DCToolButton::Height) + 2 * ButtonMargin));
    return size;
}

// Fitting the buttons

void DCToolBar::OnSize(wxSizeEvent&)
{
    FitButtons();
}

void DCToolBar::FitButtons()
{
    ShowAllButtons();
    if (m_chevron->GetContainingSizer())
        HideButtonsThatDoNotFit();
    // Once, at the end: a tip set anew flickers.
    for (DCToolButton* button : m_buttons)
        button->OfferTextAsToolTip();
    Layout();
    Refresh();
}

void DCToolBar::ShowAllButtons()
{
    for (DCToolButton* button : std::exchange(m_hiddenButtons, {}))
        button->SetOverflowed(false);
    for (DCToolButton* button : std::exchange(m_compactButtons, {}))
        button->SetCompact(false);
    m_chevron->SetOverflowed(true);
}

int DCToolBar::GetWidthOfControls() const
{
    int width = WidthIfShown(m_leftButton, PushButtonMargin) + WidthIfShown(m_rightButton, PushButtonMargin) +
                WidthIfShown(m_chevron);
    for (const DCToolButton* button : m_buttons)
        width += WidthIfShown(button);
    return width;
}

bool DCToolBar::Fits() const
{
    return GetWidthOfControls() + Slack <= GetClientSize().x;
}

void DCToolBar::HideButtonsThatDoNotFit()
{
    // Each step gives up room only while the bar is still too short for what it shows. The title and the
    // count never go: they say whose rows the page shows, and how many.
    ShowIconsAlone();
    HideCommands();
}

void DCToolBar::ShowIconsAlone()
{
    // All together, so that the bar keeps one look.
    if (Fits())
        return;
    for (DCToolButton* button : m_buttons)
    {
        if (button->CanBeCompact())
        {
            button->SetCompact(true);
            m_compactButtons.push_back(button);
        }
    }
}

void DCToolBar::HideCommands()
{
    for (DCToolButton* button : m_leastUsed | std::views::reverse)
    {
        if (Fits())
            return;
        MoveToChevron(button);
    }
    for (const bool changing : {false, true})
    {
        for (DCToolButton* button : m_buttons | std::views::reverse)
        {
            if (Fits())
                return;
            if ((std::ranges::find(m_changes, button) != m_changes.end()) == changing)
                MoveToChevron(button);
        }
    }
}

void DCToolBar::MoveToChevron(DCToolButton* button)
{
    if (!button->CanOverflow())
        return;
    button->SetOverflowed(true);
    // The menu lists them in the order of the bar.
    const auto place = std::ranges::find_if(m_hiddenButtons, [&](const DCToolButton* hidden) {
        return std::ranges::find(m_buttons, hidden) > std::ranges::find(m_buttons, button);
    });
    m_hiddenButtons.insert(place, button);
    if (button->AllowsMenuItem())
        m_chevron->SetOverflowed(false);
}

// The chevron

void DCToolBar::ClearChevronMenu()
{
    while (m_chevronMenu.GetMenuItemCount() > 0)
        m_chevronMenu.Destroy(m_chevronMenu.FindItemByPosition(0));
}

wxMenu& DCToolBar::FillChevronMenu()
{
    ClearChevronMenu();
    for (const DCToolButton* button : m_hiddenButtons)
    {
        if (!button->AllowsMenuItem())
            continue;

        // A drop-down whose owner gives no entries for it is offered as its plain command, which the page
        // hears as it hears a press of the button; an empty sub-menu could not be chosen at all.
        std::unique_ptr<wxMenu> subMenu;
        if (button->HasDropDown() && m_subMenuCallBack)
        {
            subMenu = std::make_unique<wxMenu>();
            if (!m_subMenuCallBack(button->GetId(), subMenu.get()) || subMenu->GetMenuItemCount() == 0)
                subMenu.reset();
        }
        const wxString label = wxControl::EscapeMnemonics(button->GetText());
        m_chevronMenu
            .Append(
                wxMenuItem::New(&m_chevronMenu, button->GetId(), label, {}, wxITEM_NORMAL, subMenu.release()))
            ->Enable(button->IsEnabled());
    }
    return m_chevronMenu;
}

void DCToolBar::OnChevronBtn(wxCommandEvent&)
{
    m_chevron->ClearButtonState();
    // Its entries are the buttons' commands, and many open a dialog: each comes once the menu has closed.
    // A drop-down's entries may come from the server; where it refuses them, no menu opens.
    wxMenu* menu = nullptr;
    if (!DoneUnlessRefused(this, _("The menu of more commands could not be opened."), _("More commands"),
                           [&] { menu = &FillChevronMenu(); }))
        return;
    RunPopupMenuThenCommand(*this, *menu, m_chevron->GetRect().GetBottomLeft() + wxPoint(0, MenuGap));
}

void DCToolBar::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    dc.SetPen(GetTheme("Toolbar").line);
    dc.SetBrush(GetBackgroundColour());
    dc.DrawRectangle(GetClientRect());
}
