/*
 * Builds the card with the printer's picture, its installed options, a logo and the support lines,
 * and refills it from PreviewData. The constructor makes all controls, with empty pictures, and
 * UpdatePanel fills them later. The options are rebuilt at each update, while pictures and support
 * lines can be left alone. The height of the list depends on m_wholeList, which the owner sets
 * through ShowWholeList and which is applied again whenever the options change.
 */
#include "UIPlugins/General/Info/GeneralInfoPreviewPane.h"

#include "util/BitmapScaling.h"
#include "util/VyrHelper.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/ui/Bitmaps.h>

#include <wx/image.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>

#include <algorithm>

namespace
{

constexpr auto DefaultSupportEmail = "support@halvo.example";

// These sizes are in device-independent pixels. Those used in this file's sizers pass through
// FromDIP first.
const wxSize PictureBox(195, 270);
const wxSize LogoBox(195, 120);
constexpr int ContentWidth = 205;
constexpr int SupportTextWidth = 200;
constexpr int OptionTextWidth = 180;
constexpr int SmallestListHeight = 60;
constexpr int LineGap = 5;
constexpr int Gap = 10;

} // namespace

GeneralInfoPreviewPane::GeneralInfoPreviewPane(wxWindow* parent, const wxString& title)
    : InfoCard(parent, GetTheme())
{
    KeepColourToItself();
    const Theme& theme = GetTheme();
    const auto centred = wxSizerFlags().CentreHorizontal().Border(wxTOP, FromDIP(LineGap));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->SetMinSize(FromDIP(ContentWidth), 0);

    m_pPicture = new wxStaticBitmap(this, wxID_ANY, wxBitmapBundle());
    column->Add(m_pPicture, centred);
    column->AddSpacer(FromDIP(Gap));
    column->Add(NewPlainText(this, title, theme.headingFont, theme.text),
                wxSizerFlags().Border(wxTOP | wxBOTTOM, FromDIP(Gap)));

    // As wide as its longest word needs, and as high as the pane leaves it.
    m_pOptionsPanel = new ScrolledArea(this, wxVERTICAL);
    // Only the height is fixed; the default coordinate leaves the width to the content.
    m_pOptionsPanel->SetMinSize(wxSize(wxDefaultCoord, FromDIP(SmallestListHeight)));
    m_pOptionsPanel->SetSizer(new wxBoxSizer(wxVERTICAL));
    // The one item of the column with a proportion, so spare height goes to the list and not to
    // the pictures.
    column->Add(m_pOptionsPanel, wxSizerFlags(1).Expand());

    m_pLogo = new wxStaticBitmap(this, wxID_ANY, wxBitmapBundle());
    column->Add(m_pLogo, wxSizerFlags().CentreHorizontal().Border(wxALL, FromDIP(LineGap)));
    column->Add(CreateOnlineSupportRow(), centred);
    m_pSupportText = new CustomStaticToolTipText(this, wxID_ANY, _("Support: "));
    m_pSupportText->SetFont(theme.textFont);
    m_pSupportText->SetForegroundColour(theme.text);
    column->Add(m_pSupportText, centred);

    auto* padded = new wxBoxSizer(wxVERTICAL);
    padded->Add(column, wxSizerFlags(1).Expand().Border(wxALL, FromDIP(Padding)));
    SetSizer(padded);
}

wxSizer* GeneralInfoPreviewPane::CreateOnlineSupportRow()
{
    const Theme& theme = GetTheme();
    m_pOnlineSupportText = NewPlainText(this, _("Online Support"), theme.textFont, theme.text);
    m_pSupportLink = new CustomLinkText(this, wxID_ANY, _("Click here"), {});
    // Needs both controls above to exist. The default address stays until UpdatePanel brings
    // another.
    ShowSupportEmail(DefaultSupportEmail);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_pOnlineSupportText);
    row->Add(m_pSupportLink, wxSizerFlags().Border(wxLEFT, FromDIP(LineGap)));
    return row;
}

void GeneralInfoPreviewPane::UpdatePanel(const PreviewData& data, bool listOnly)
{
    // Reloading pictures means reading files again, so a caller that has shown them once can ask
    // for the list alone.
    if (!listOnly)
    {
        m_pPicture->SetBitmap(LoadPicture(data.picturePath, "printer_216.png", PictureBox));
        m_pLogo->SetBitmap(LoadPicture(data.logoPath, "halvo_logo_26.png", LogoBox));
        ShowSupportText(data.supportText);
        ShowSupportEmail(data.supportEmail);
    }
    ShowOptions(data.options);
    Layout();
}

/// The default picture also stands in for a file that cannot be loaded.
wxBitmapBundle GeneralInfoPreviewPane::LoadPicture(const wxString& path, const wxString& defaultName,
                                                   const wxSize& box) const
{
    // The ending alone tells a drawing from a bitmap, in any case: "Logo.SVG" is loaded as a
    // drawing.
    const bool isDrawing = path.Lower().EndsWith(".svg");
    if (!path.empty() && !isDrawing)
    {
        // A bitmap is scaled to the box here and returned at once. If it fails to load, control
        // falls through to the default below.
        if (const wxBitmap loaded = CULoadBitmapFile(path); loaded.IsOk())
            return GetScaledBitmap(loaded, box);
    }
    // An empty path and a failed bitmap both arrive here with an empty bundle, so the next test
    // picks the default resource. A drawing that fails to load ends up there too.
    wxBitmapBundle drawing = isDrawing ? CULoadDrawingFile(path) : wxBitmapBundle();
    if (!drawing.IsOk())
        drawing = GetBundleResource(defaultName);
    return FitDrawingIntoBox(drawing, box);
}

void GeneralInfoPreviewPane::ShowSupportText(const wxString& contact)
{
    if (contact.empty())
    {
        m_pSupportText->Hide();
        return;
    }
    const wxString text = _("Support: ") + contact;
    // The tooltip takes the full text, so a contact that is cut off below can still be read.
    m_pSupportText->SetToolTipString(text);
    // Most contacts fit, and the label measures its text as it takes it.
    m_pSupportText->SetLabelText(text);
    const int width = FromDIP(SupportTextWidth);
    // A label of exactly the limit is shortened too: at 100% scaling, 199 pixels stay whole and
    // 200 do not.
    if (m_pSupportText->GetBestSize().x >= width)
        m_pSupportText->SetLabelText(
            VyrHelper::TruncateLongName(text, TruncateType::End, m_pSupportText, width));
}

void GeneralInfoPreviewPane::ShowSupportEmail(const wxString& address)
{
    if (address.empty())
    {
        // The caption goes with the link, as it would otherwise stand alone in its row.
        m_pOnlineSupportText->Hide();
        m_pSupportLink->Hide();
        return;
    }
    m_pSupportLink->SetURL("mailto:" + address);
    m_pSupportLink->SetToolTipString(address);
}

void GeneralInfoPreviewPane::ShowOptions(const wxArrayString& options)
{
    wxSizer& list = *m_pOptionsPanel->GetSizer();
    // True destroys the old lines as well; without it they would stay as children of the panel,
    // outside the sizer.
    list.Clear(true);
    for (const wxString& option : options)
    {
        list.Add(NewBulletLine(m_pOptionsPanel, option, FromDIP(OptionTextWidth)),
                 wxSizerFlags().Border(wxBOTTOM, FromDIP(LineGap)));
    }
    m_pOptionsPanel->LayoutContent();
    // The height of a whole list follows from its lines, so it has to be worked out again after
    // they change.
    ShowWholeList(m_wholeList);
}

void GeneralInfoPreviewPane::ShowWholeList(bool whole)
{
    m_wholeList = whole;
    // Measured from the sizer, so the lines must be in it already. A whole list that needs only 25
    // pixels still gets 60 at 100% scaling. This sets the minimum only; the new height shows at
    // the caller's next layout.
    const int height = whole ? m_pOptionsPanel->GetSizer()->GetMinSize().y : FromDIP(SmallestListHeight);
    m_pOptionsPanel->SetMinSize(wxSize(wxDefaultCoord, std::max(height, FromDIP(SmallestListHeight))));
}
