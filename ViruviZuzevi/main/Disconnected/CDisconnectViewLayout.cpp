// How the not-connected page looks: a card with three boxes on a dark backdrop.

#include "main/Disconnected/CDisconnectView.h"

#include "main/Disconnected/GALogoGraphic.h"
#include "main/Disconnected/TextItems.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/framework/DataSource.h>
#include <orvane/ui/CNProgressBar.h>
#include <orvane/ui/CUPaintDC.h>
#include <orvane/ui/Fonts.h>

#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/statbmp.h>
#include <wx/translation.h>

#include <algorithm>

namespace
{

constexpr int ConnectId = 200;

const wxColour NameColour(65, 102, 139);
const wxColour StatusColour(141, 114, 237);
const wxColour BoxTitleColour(255, 202, 176);
const wxColour GaugeBorderColour(174, 174, 174);
const wxColour UsedSpaceColour(7, 84, 11);
const wxColour FreeSpaceColour(197, 240, 255);
constexpr int LightestBackdrop = 176;
constexpr int DarkestBackdrop = 45;

const wxSize CardMargin(40, 50);
const wxSize ConnectSize(125, 30);
const wxSize GaugeSize(160, 15);
constexpr int CardRadius = 5;
constexpr int ContentMargin = 60;
constexpr int FooterMargin = 70;
constexpr int FooterHeight = 64;
constexpr int Gap = 10;
constexpr int BoxGap = 7;
constexpr int TitlePadding = 5;
constexpr int TitleRadius = 3;
constexpr int LogoMargin = 15;

/// The backdrop darkens upwards at the same rate whatever the page's height.
wxColour BackdropBottomColour(int height)
{
    // The `max` keeps the divisor above zero where the system gives no screen width. On a screen
    // 1920 wide, a page 960 high has `step` 960, so the grey is (176 * 960 + 45 * 960) / 1920 =
    // 110. A page of height 0 gets 45, the grey of the top edge.
    const int steps = std::max(1, wxSystemSettings::GetMetric(wxSYS_SCREEN_X));
    const int step = height > steps ? steps : steps - height;
    const auto grey =
        static_cast<unsigned char>((LightestBackdrop * (steps - step) + DarkestBackdrop * step) / steps);
    return {grey, grey, grey};
}

} // namespace

void CDisconnectView::CreateDefaultView()
{
    // `m_connect` stands for the whole page here. Without this test a second call would add a
    // second set of controls and replace the pointers to the first.
    if (IsBuilt())
        return;

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->AddSpacer(FromDIP(Gap));
    sizer->Add(CreateHeader(),
               wxSizerFlags().Expand().Border(wxTOP | wxLEFT | wxRIGHT, FromDIP(ContentMargin)));
    sizer->AddSpacer(FromDIP(2 * Gap));

    // The columns are equally wide with 14 between them. OnPaint() widens the title plates by 5 on
    // both sides, which leaves 4 between neighbours, so BoxGap and TitlePadding depend on each
    // other.
    auto* body = new wxGridSizer(1, 3, 0, FromDIP(2 * BoxGap));
    body->Add(CreateGeneralBox(), wxSizerFlags().Expand());
    wxSizer* packagesBox = CreateBox(_("Options / Packages:"));
    m_packages = new wxBoxSizer(wxVERTICAL);
    packagesBox->Add(m_packages, wxSizerFlags(1).Expand().Border(wxTOP, FromDIP(Gap)));
    body->Add(packagesBox, wxSizerFlags().Expand());
    body->Add(CreateModelBox(), wxSizerFlags().Expand());
    sizer->Add(body, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT, FromDIP(ContentMargin)));

    m_connect = new wxButton(this, ConnectId, _("Connect"));
    m_connect->SetMinSize(
        {FromDIP(ConnectSize.x), std::max(FromDIP(ConnectSize.y), m_connect->GetBestSize().y)});
    m_connect->Bind(wxEVT_BUTTON, &CDisconnectView::OnConnect, this);
    sizer->AddSpacer(FromDIP(Gap));
    // The button has to land on the black band that OnPaint() draws. The card ends 50 above the
    // page's bottom and the band is 64 high, so it covers 50 to 114 from the bottom; a button 30
    // high with a margin of 70 covers 70 to 100.
    sizer->Add(m_connect, wxSizerFlags().Right().Border(wxBOTTOM | wxRIGHT, FromDIP(FooterMargin)));
    SetSizer(sizer);

    // These rows have no values before a summary arrives. The name, the device and the address
    // come from the data source and show at once.
    for (wxSizerItem* item : m_lateItems)
        item->Show(false);
    UpdateBtns();
}

wxSizer* CDisconnectView::CreateHeader()
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    const auto add = [&](const wxString& text, const wxColour& colour) {
        wxStaticText* control = NewText(this, text, QelFont_TitleBold(), DisconnectedPageColour);
        control->SetForegroundColour(colour);
        row->Add(control, wxSizerFlags().Bottom().Border(wxRIGHT, FromDIP(TitlePadding)));
        return control;
    };
    m_name = add(m_dataSource->getNamestr(), NameColour);
    m_device = add(FormatDeviceName(m_dataSource->getDeviceName()), NameColour);
    m_status = add({}, StatusColour);
    return row;
}

wxSizer* CDisconnectView::CreateBox(const wxString& title)
{
    auto* box = new wxBoxSizer(wxVERTICAL);
    // The title is kept so that OnPaint() can draw a plate behind it, and its background has the
    // plate's colour so that the two merge. The bottom border equals the plate's padding, which
    // keeps the plate off the row below.
    box->Add(m_boxTitles.emplace_back(NewText(this, title, QelFont_TitleBold(), BoxTitleColour)),
             wxSizerFlags().Expand().Border(wxBOTTOM, FromDIP(TitlePadding)));
    return box;
}

wxStaticText* CDisconnectView::AddLateRow(wxSizer& box, const wxString& label)
{
    // emplace_back() adds a null item and gives a reference to it, which AddTextItemHorizontal()
    // fills with the row. The reference holds only until the vector grows again.
    return AddTextItemHorizontal(this, box, label, m_lateItems.emplace_back());
}

wxSizer* CDisconnectView::CreateGeneralBox()
{
    wxSizer* box = CreateBox(_("General Info:"));
    // Needed only for the call: this row is not put into `m_lateItems` and so stays visible.
    wxSizerItem* addressRow = nullptr;
    m_address = AddTextItemHorizontal(this, *box, _("IP Address:"), addressRow);
    m_address->SetLabelText(m_dataSource->getIPstr());
    m_system = AddLateRow(*box, _("System:"));
    m_memory = AddLateRow(*box, _("Total Memory:"));

    const auto indented = wxSizerFlags().Border(wxLEFT | wxTOP, FromDIP(Gap));
    m_lateItems.push_back(
        box->Add(NewText(this, _("Hard Drive:"), QelFont_DefaultBold(), DisconnectedPageColour), indented));

    auto* disk = new wxBoxSizer(wxHORIZONTAL);
    disk->Add(new wxStaticBitmap(this, wxID_ANY, GetBundleResource("harddrive_48.png")),
              wxSizerFlags().Center());
    m_diskGauge = new CNProgressBarEx(
        {QelFont_Default(), FreeSpaceColour, GaugeBorderColour, {}, {UsedSpaceColour, UsedSpaceColour}}, this,
        wxID_ANY);
    m_diskGauge->SetMinSize(
        {FromDIP(GaugeSize.x), std::max(FromDIP(GaugeSize.y), m_diskGauge->GetBestSize().y)});
    disk->Add(m_diskGauge, wxSizerFlags(1).Center().Border(wxLEFT, FromDIP(Gap)));
    m_lateItems.push_back(box->Add(disk, wxSizerFlags(indented).Expand()));
    return box;
}

wxSizer* CDisconnectView::CreateModelBox()
{
    wxSizer* box = CreateBox(_("Model and Support:"));
    m_model = AddLateRow(*box, _("Model:"));
    m_logo = new GALogoGraphic(this, wxID_ANY);
    box->Add(m_logo, wxSizerFlags(1).Expand().Border(wxTOP | wxBOTTOM, FromDIP(LogoMargin)));
    box->AddSpacer(FromDIP(Gap));
    return box;
}

void CDisconnectView::OnPaint(wxPaintEvent&)
{
    // The paint DC is created even for a blank page, because without it Windows regards the area
    // as still invalid and keeps sending paint events.
    wxPaintDC dc(this);
    if (!IsBuilt())
        return;

    const wxRect page = GetClientRect();
    CUPaintDC::DoGradientFillLinear(dc, page, BackdropBottomColour(page.height),
                                    {DarkestBackdrop, DarkestBackdrop, DarkestBackdrop}, wxNORTH);
    const wxRect card = wxRect(page).Deflate(FromDIP(CardMargin));
    dc.SetPen(*wxWHITE_PEN);
    dc.SetBrush(DisconnectedPageColour);
    dc.DrawRoundedRectangle(card, FromDIP(CardRadius));

    dc.SetBrush(BoxTitleColour);
    for (const wxWindow* title : m_boxTitles)
        dc.DrawRoundedRectangle(title->GetRect().Inflate(FromDIP(TitlePadding)), FromDIP(TitleRadius));

    // The band goes over the card, so it is drawn after it. Unscaled, a page of 1000 by 700 has a
    // card of 920 by 600 at (40, 50); GetBottom() is 649, so the band starts at 650 - 64 = 586 and
    // ends with the card.
    const int footer = FromDIP(FooterHeight);
    CUPaintDC::Fill(dc, {card.x, card.GetBottom() + 1 - footer, card.width, footer}, *wxBLACK);
}
