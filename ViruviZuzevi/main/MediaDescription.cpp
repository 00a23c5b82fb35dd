#include "main/MediaDescription.h"

#include <wx/arrstr.h>
#include <wx/translation.h>
#include <wx/wxcrt.h>

#include <initializer_list>
#include <tuple>

namespace
{

constexpr double PointsPerInch = 72;
constexpr double MillimetresPerInch = 25.4;

/// Hands each field of a MediaDescription to `visit`, with its key.
void VisitTrayFields(auto& media, const auto& visit)
{
    visit("tray_name", media.m_trayName);
    visit("tray_description", media.m_trayDescription);
    visit("tray_media_type", media.m_mediaType);
    visit("tray_media_weight", media.m_weight);
    visit("tray_media_weight_str", media.m_weightText);
    visit("tray_media_color", media.m_colour);
    visit("tray_media_size", media.m_size);
    visit("tray_dim_unit", media.m_dimUnit);
    visit("tray_dim_feeddir_x", media.m_dimX);
    visit("tray_dim_feeddir", media.m_dimY);
    visit("tray_feed_direction", media.m_feedDirection);
    visit("tray_duplex", media.m_duplex);
}

/// Hands each field of a PaperDescription to `visit`, with its key.
void VisitPaperFields(auto& paper, const auto& visit)
{
    visit("pc_name", paper.m_paperName);
    visit("pc_mid", paper.m_mid);
    visit("pc_media_type", paper.m_mediaType);
    visit("pc_media_weight", paper.m_weight);
    visit("pc_media_weight_str", paper.m_weightText);
    visit("pc_media_thickness", paper.m_thickness);
    visit("pc_media_color", paper.m_colour);
    visit("pc_media_size", paper.m_size);
    visit("pc_dim_unit", paper.m_dimUnit);
    visit("pc_dim_x", paper.m_dimX);
    visit("pc_dim_y", paper.m_dimY);
    visit("pc_feed_direction", paper.m_feedDirection);
    visit("pc_product_id", paper.m_productId);
    visit("pc_brand", paper.m_brand);
    visit("pc_assigned_tray", paper.m_assignedTray);
}

auto FieldReader(const ZAZE_ReqObj& request, const wxString& prefix)
{
    return [&]<class Field>(const char* key, Field& field) {
        using Carried = std::conditional_t<std::is_integral_v<Field>, long, wxString>;
        field = static_cast<Field>(request.Input<Carried>(prefix + "_" + key));
    };
}

auto FieldWriter(ZAZE_ReqObj& request, const wxString& prefix)
{
    return [&](const char* key, const auto& field) { request.SetInputParam(prefix + "_" + key, field); };
}

wxString JoinNonEmpty(std::initializer_list<wxString> pieces)
{
    wxString joined;
    for (const wxString& piece : pieces)
    {
        if (!piece.empty())
            joined << (joined.empty() ? "" : ", ") << piece;
    }
    return joined;
}

wxString KnownWeightText(const BaseMediaDescription& media)
{
    return media.m_weight >= 1 ? media.m_weightText : wxString();
}

/// Empty when the size names the feed already.
wxString FeedBesideSize(const BaseMediaDescription& media)
{
    return BaseMediaDescription::MediaSizeContainsFeed(media.m_size) ? wxString() : media.m_feedDirection;
}

wxString Stripped(const wxString& text)
{
    return text.Strip(wxString::both);
}

float LeadingNumber(const wxString& text)
{
    double value = 0;
    text.ToCDouble(&value);
    return static_cast<float>(value);
}

} // namespace

bool BaseMediaDescription::SetWeightFromString(const wxString& text)
{
    m_weight = 0;
    if (text.empty())
        return false;

    long weight = 0;
    if (!text.ToLong(&weight))
    {
        weight = 0;
        for (const char separator : {' ', '-', '_'})
        {
            if (!text.Contains(separator))
                continue;
            const wxString head = text.BeforeFirst(separator);
            if (head.ToLong(&weight))
                break;
            weight = wxStrtol(head, nullptr, 10);
        }
    }
    m_weight = static_cast<int>(weight);
    return true;
}

bool BaseMediaDescription::MakeCustomMediaSizeName(const wxString& unit, float x, float y, wxString& name,
                                                   wxString& unitOut)
{
    if (x == 0 && y == 0)
    {
        name = _("Custom");
        unitOut = "Custom";
        return true;
    }

    const auto format = [&](const wxString& pattern, double scale) {
        return wxString::Format(pattern, x * scale, y * scale);
    };
    if (unit == "Inches")
        name = format(_("%.2fin x %.2fin"), 1 / PointsPerInch);
    else if (unit == "Millimeters")
        name = format(_("%.2fmm x %.2fmm"), MillimetresPerInch / PointsPerInch);
    else
        name = format(_("%.2fpt x %.2fpt"), 1);
    unitOut = unit;
    return true;
}

bool BaseMediaDescription::ParseCustomMediaSize(wxString text, float* x, float* y)
{
    *x = *y = 0;
    if (text.Contains(':'))
        text = text.AfterFirst(':');
    text = Stripped(text);
    if (!text.Contains(' '))
        return false;

    *x = LeadingNumber(text.BeforeFirst(' '));
    *y = LeadingNumber(text.AfterFirst(' '));
    return true;
}

bool BaseMediaDescription::MediaSizeContainsFeed(const wxString& size)
{
    return size.Contains("LEF") || size.Contains("SEF");
}

wxString BaseMediaDescription::StripWhiteSpace(wxString& text)
{
    return Stripped(text.Trim());
}

bool MediaDescription::GetFromRequest(const ZAZE_ReqObj* request, const wxString& prefix)
{
    if (request)
        VisitTrayFields(*this, FieldReader(*request, prefix));
    return request != nullptr;
}

bool MediaDescription::AddToRequest(ZAZE_ReqObj* request, const wxString& prefix) const
{
    if (request)
        VisitTrayFields(*this, FieldWriter(*request, prefix));
    return request != nullptr;
}

bool MediaDescription::MakeMediaString(wxString& summary) const
{
    wxString size = m_size;
    if (const wxString feed = FeedBesideSize(*this); !size.empty() && !feed.empty())
        size << ' ' << feed;
    summary =
        JoinNonEmpty({size, m_mediaType, KnownWeightText(*this), m_duplex ? _("Duplex On") : wxString()});
    return true;
}

bool MediaDescription::OemUnpackMedia(const wxString& packed, wxString& first, wxString& second,
                                      wxString& third, wxString& fourth)
{
    wxArrayString pieces = wxSplit(packed, ',', '\0');
    first = second = third = fourth = wxString();
    if (pieces.size() == 1)
        third = pieces[0];
    if (pieces.size() < 2)
        return false;

    if (pieces.size() == 3)
        pieces.Insert(wxString(), 1);
    if (pieces.size() == 4)
    {
        first = Stripped(pieces[0]);
        second = Stripped(pieces[1]);
        third = Stripped(pieces[2]);
        fourth = Stripped(pieces[3]);
    }
    return true;
}

bool MediaDescription::OemUnpackTray(const wxString& packed, wxString& trayName, long& duplex)
{
    if (!packed.Contains(','))
    {
        trayName = packed;
        duplex = -1;
        return false;
    }
    duplex = Stripped(packed.AfterFirst(',')) == "Duplex On" ? 1 : 0;
    trayName = Stripped(packed.BeforeFirst(','));
    return true;
}

bool PaperDescription::GetFromRequest(const ZAZE_ReqObj* request, const wxString& prefix)
{
    if (request)
        VisitPaperFields(*this, FieldReader(*request, prefix));
    return request != nullptr;
}

bool PaperDescription::AddToRequest(ZAZE_ReqObj* request, const wxString& prefix) const
{
    if (request)
        VisitPaperFields(*this, FieldWriter(*request, prefix));
    return request != nullptr;
}

bool PaperDescription::MakeMediaString(wxString& summary) const
{
    summary = JoinNonEmpty({m_size, m_mediaType, KnownWeightText(*this), FeedBesideSize(*this)});
    if (summary.empty())
        summary = _("N/A");
    return true;
}

bool PaperDescription::SetMIDFromString(const wxString& text)
{
    long id = 0;
    const bool isNumber = text.ToLong(&id);
    m_mid = isNumber ? static_cast<int>(id) : UnknownId;
    return isNumber;
}

bool PaperDescription::SetFromPaperCatalogEntry(const PaperCatalogEntryMediaDesc& entry)
{
    SetWeightFromString(entry.weight);
    m_productId = entry.productId;
    m_thickness = entry.thickness;
    m_colour = entry.colour;
    m_size = entry.size;
    m_mediaType = entry.mediaType;
    m_dimUnit = entry.dimUnit;
    if (entry.feedDirection.IsSameAs("Long Edge Feed", false))
        m_feedDirection = _("LEF");
    else if (entry.feedDirection.IsSameAs("Short Edge Feed", false))
        m_feedDirection = _("SEF");
    return true;
}

bool PaperDescription::operator==(const PaperDescription& other) const
{
    const auto compared = [](const PaperDescription& paper) {
        return std::tie(paper.m_paperName, paper.m_mid, paper.m_mediaType, paper.m_weight, paper.m_weightText,
                        paper.m_size, paper.m_dimX, paper.m_dimY, paper.m_feedDirection);
    };
    return compared(*this) == compared(other);
}
