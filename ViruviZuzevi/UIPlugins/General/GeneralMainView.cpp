/*
 * Stacks a notebook over a footer whose text either describes the module or warns that setup is
 * incomplete. The constructor builds the footer's controls before it shows the first text;
 * Populate later asks the manager, sets the button and, if the warning applies, starts listening
 * for changes. Both texts go through ShowFooterText, which forgets the last wrapped width so that
 * WrapFooterText breaks the new text to the width the layout leaves. A resize of the footer lays
 * it out and wraps again.
 */
#include "UIPlugins/General/GeneralMainView.h"

#include "UIPlugins/General/InfoCard.h"
#include "main/ViruviZuzeviView.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/appdata/Themer.h>
#include <orvane/managers/GeneralInfoManager.h>
#include <orvane/ui/PlainText.h>
#include <orvane/ui/QelStaticBitmap.h>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <utility>

namespace
{

constexpr int32_t SetupIncomplete = 0;

constexpr int ConfigureButtonId = 401;
constexpr int Padding = 10;
constexpr int SideMargin = 20;
constexpr int NarrowestText = 40; // the text gives way to the button in a narrow window, and wraps

} // namespace

GeneralMainView::GeneralMainView(const TabRows& rows, Session* session, wxWindow* parent, int id)
    : AbstractMainView(rows, session, parent, id)
{
    // The view's own colour shows only in the gap, as the line above the footer.
    SetBackgroundColour(GetTheme().line);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(CreateNoteBook(), wxSizerFlags(1).Expand());
    column->Add(CreateFooter(), wxSizerFlags().Expand().Border(wxTOP, 1));
    SetSizer(column);
    // Must follow CreateFooter, which creates the icon and the text that this call changes.
    SetHalvoIntialSetupNotificationOFF();
}

wxWindow* GeneralMainView::CreateFooter()
{
    const Theme& theme = GetTheme("FooterView");
    auto* footer = new wxPanel(this);
    footer->SetBackgroundColour(theme.background);
    footer->SetForegroundColour(theme.text);

    m_pSetupIcon = new QelStaticBitmap(footer, wxID_ANY, GetBundleResource("setup_incomplete_24.png"));
    m_pFooterText = NewPlainText(footer, {}, GetTheme().textFont, GetTheme().text);
    m_pFooterText->SetMinSize({FromDIP(NarrowestText), wxDefaultCoord});
    m_pConfigureButton = new wxButton(footer, ConfigureButtonId, _("Configure"));
    // Stays disabled until Populate has asked the manager whether Configure may be launched.
    m_pConfigureButton->Disable();
    m_pConfigureButton->Bind(wxEVT_BUTTON, &GeneralMainView::OnLaunchConfig, this);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddSpacer(FromDIP(SideMargin));
    row->Add(m_pSetupIcon, wxSizerFlags().CentreVertical().Border(wxRIGHT, FromDIP(Padding)));
    row->Add(m_pFooterText, wxSizerFlags(1).CentreVertical().Border(wxRIGHT, FromDIP(Padding)));
    row->Add(m_pConfigureButton, wxSizerFlags().Border(wxTOP | wxBOTTOM, FromDIP(Padding)));
    row->AddSpacer(FromDIP(SideMargin));
    footer->SetSizer(row);
    footer->Bind(wxEVT_SIZE, [this, footer](wxSizeEvent&) {
        // The layout comes first because it gives the text the width that WrapFooterText reads.
        footer->Layout();
        WrapFooterText();
    });
    return footer;
}

long GeneralMainView::Populate()
{
    // The stored manager marks the work as done. If Get returned null, nothing is stored and the
    // next call tries again.
    if (m_pGeneralInfoManager)
        return 0;
    m_pGeneralInfoManager = m_session->Get<GeneralInfoManager>();
    if (!m_pGeneralInfoManager)
        return 0;

    wxString status;
    // All three conditions must hold for the warning, and the listener starts only along with it.
    // Otherwise the footer keeps its plain text and m_bSetupNotificationOn stays false.
    if (m_pGeneralInfoManager->GetHalvoInitialSetupStatus(status) == 0 && status == "ON" &&
        m_pGeneralInfoManager->CanShowHalvoInitialSetupWarning())
    {
        m_bSetupNotificationOn = true;
        SetHalvoIntialSetupNotificationON();
        m_setupListener.Listen(
            m_pGeneralInfoManager, *this, [this](int32_t state) { OnUpdateSetupNotification(state); },
            &GeneralMainView::UpdateSetupNotification);
    }
    // Outside the condition above, since the right to configure does not depend on the setup
    // state.
    m_pConfigureButton->Enable(m_pGeneralInfoManager->CanLaunchConfigure());
    return 0;
}

void GeneralMainView::SetHalvoIntialSetupNotificationON()
{
    ShowFooterText(_("Setup is not complete, click configure to optimize the Halvo controller."), true);
}

void GeneralMainView::SetHalvoIntialSetupNotificationOFF()
{
    ShowFooterText(_("You can use this module to configure and setup printers and their controllers."),
                   false);
}

void GeneralMainView::ShowFooterText(const wxString& text, bool warning)
{
    m_pSetupIcon->Show(warning);
    m_pFooterText->SetFont(warning ? GetTheme().headingFont.Bold() : GetTheme().textFont);
    m_footerText = text;
    // No real width equals 0, so the next wrap cannot be skipped. With 300 left here, a new text
    // in a footer of unchanged width would stay unwrapped.
    m_wrappedWidth = 0;
    m_pFooterText->SetLabelText(text);
    // Showing or hiding the icon changes the room left for the text, so the row is laid out before
    // the width is read.
    m_pFooterText->GetParent()->Layout();
    WrapFooterText();
    // Needed even when the wrap changes nothing, as the font or the icon may have changed the
    // footer's height.
    Layout();
}

void GeneralMainView::WrapFooterText()
{
    // The text has what the button leaves of the row, whatever its lines: wrapping changes only its height.
    const int width = m_pFooterText->GetSize().x;
    // The footer is laid out at each change of the window's size, most of which leave the text its width.
    if (width > 0 && std::exchange(m_wrappedWidth, width) == width)
        return;
    // Before the first layout the width may be 0; the text then stays in one piece until a size
    // event brings a width.
    const wxString lines = width > 0 ? WrapBetweenWords(m_footerText, *m_pFooterText, width) : m_footerText;
    if (lines == m_pFooterText->GetLabelText())
        return;
    m_pFooterText->SetLabelText(lines);
    // More or fewer lines change the footer's height, which can raise its size event and lead back
    // here. The width was noted before this call, so the nested call returns early if the width is
    // the same.
    Layout();
}

int32_t GeneralMainView::UpdateSetupNotification(void* setupState)
{
    // The pointer must lead to an int32_t. The number is copied out, so the later handling does
    // not read the manager's memory.
    return *static_cast<const int32_t*>(setupState);
}

void GeneralMainView::OnUpdateSetupNotification(int32_t setupState)
{
    // State 0 sets the flag and shows the warning; any other value clears both. The flag is set
    // here because the two footer methods leave it alone.
    m_bSetupNotificationOn = setupState == SetupIncomplete;
    if (m_bSetupNotificationOn)
        SetHalvoIntialSetupNotificationON();
    else
        SetHalvoIntialSetupNotificationOFF();
}

void GeneralMainView::OnLaunchConfig(wxCommandEvent&)
{
    // Without a current window the click does nothing.
    if (ViruviZuzeviView* window = ViruviZuzeviView::Current())
        window->LaunchConfigure();
}
