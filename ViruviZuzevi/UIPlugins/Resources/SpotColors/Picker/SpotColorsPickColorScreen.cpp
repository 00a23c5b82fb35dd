/*
 * Paints three clusters of seven cells and turns a click into a new current colour. The cells and
 * arrows get their places in the first paint, and clicks before that are ignored. A colour set
 * from outside and a clicked one both go into m_current and then through ResetColorsInWheel(),
 * which asks the patch source for the neighbours and spreads them over the cells. After a click
 * the parent also gets a queued event that points to m_current.
 */
#include "UIPlugins/Resources/SpotColors/Picker/SpotColorsPickColorScreen.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/appdata/Themer.h>

#include <wx/dcclient.h>

wxDEFINE_EVENT(wxEVT_SPOTCOLORCURRENTPICK, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_SPOTCOLORTONERPANEL, wxCommandEvent);

namespace
{

constexpr int ArrowSize = 20;
/// The plain frame left and right of the cells.
constexpr int SideBand = 15;

/// The arrows in arrow order; each picks the middle cluster's cell of the same number in the region order.
constexpr std::array<const char*, SpotColorsPickColorScreen::ArrowCount> ArrowPictures = {
    "arrow_magenta_20.png", "arrow_red_20.png",  "arrow_yellow_20.png",
    "arrow_green_20.png",   "arrow_cyan_20.png", "arrow_blue_20.png"};

using Polygon = std::array<wxPoint, 7>;

/// The hit areas, in region order, each in its arrow's own box: the arrows of middle cells 1 to 6.
struct ArrowRegion
{
    // The index into the arrow positions, which run in another order than the regions: region 0
    // has arrow 2, which is placed at middle cell 1.
    size_t arrow;
    Polygon points;
};
const std::array<ArrowRegion, SpotColorsPickColorScreen::ArrowCount> ArrowRegions = {{
    {2, {{{0, 5}, {15, 1}, {19, 14}, {14, 14}, {11, 18}, {1, 11}, {3, 7}}}},
    {1, {{{2, 3}, {7, 3}, {9, 0}, {18, 9}, {9, 19}, {7, 15}, {2, 16}}}},
    {0, {{{1, 7}, {10, 2}, {14, 5}, {19, 5}, {15, 17}, {0, 16}, {3, 12}}}},
    {5, {{{0, 5}, {5, 5}, {8, 2}, {18, 8}, {16, 12}, {19, 15}, {4, 18}}}},
    {4, {{{2, 9}, {11, 0}, {13, 3}, {18, 4}, {18, 15}, {13, 16}, {11, 19}}}},
    {3, {{{4, 1}, {19, 5}, {16, 7}, {18, 12}, {7, 18}, {5, 14}, {1, 15}}}},
}};

/// Where each cell of a cluster lies, from the cluster's column `c` and a quarter of the height.
struct CellPlace
{
    int dx;
    int dy;
};
// The centre comes first, then the neighbours clockwise from the upper right. Cells in a row are
// 35 apart and 34 wide, which leaves a gap of one pixel.
constexpr std::array<CellPlace, SpotColorsPickColorScreen::ClusterSize> CellPlaces = {
    {{0, 40}, {17, 9}, {35, 40}, {17, 71}, {-18, 71}, {-35, 40}, {-18, 9}}};

} // namespace

SpotColorsPickColorScreen::SpotColorsPickColorScreen(wxWindow* parent, int id, const wxPoint& pos,
                                                     const wxSize& size)
    : wxPanel(parent, id, pos, size, wxTAB_TRAVERSAL | wxBORDER_NONE)
{
    SetBackgroundColour(GetTheme("Default").background);
    // With this style the background is not erased before a paint, so OnPaint() has to cover the
    // whole client area itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetMinSize(wxSize(-1, size.y > 0 ? size.y : Height));
    for (size_t arrow = 0; arrow < ArrowCount; ++arrow)
        m_arrows[arrow] = GetBundleResource(ArrowPictures[arrow]).GetBitmap(wxSize(ArrowSize, ArrowSize));

    Bind(wxEVT_PAINT, &SpotColorsPickColorScreen::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &SpotColorsPickColorScreen::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &SpotColorsPickColorScreen::OnLeftUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &SpotColorsPickColorScreen::OnCaptureLost, this);
}

void SpotColorsPickColorScreen::SetWheelPoints(wxSize size)
{
    // The places are fixed at the first paint. With a height of 200 a quarter of it is even, as the point
    // test, which moves odd points down by one, needs for the middle cluster's right cell.
    const int half = size.x / 2;
    const int quarterWidth = size.x / 4;
    const int quarterHeight = size.y / 4;
    // The left edges of the three centre cells: a width of 400 gives 66, 184 and 300. The middle
    // one is 32 wide, so it lies evenly around 200.
    const std::array<int, 3> columns = {quarterWidth - 34, half - 16, half + quarterWidth};

    for (size_t cluster = 0; cluster < 3; ++cluster)
    {
        const int c = columns[cluster];
        for (size_t index = 0; index < ClusterSize; ++index)
        {
            Hexagon& cell = m_clusters[cluster][index];
            const CellPlace place = CellPlaces[index];
            const bool isMiddle = cluster == Middle;
            // The smaller centre cell spans c to c + 32. Its left neighbour moves out to end at c
            // - 2 and its right one starts at c + 34, so both gaps are two pixels.
            if (isMiddle && index == 0)
                cell.Place(c, quarterHeight + 41, true);
            else if (isMiddle && index == 5)
                cell.Place(c - 36, quarterHeight + place.dy);
            else
                cell.Place(c + place.dx, quarterHeight + place.dy);
            // This cell is 33 wide instead of 34, so only two of its slanted edges could lose half
            // a pixel at an odd height. The sum would then be one short, which the point test
            // accepts neither as equal nor as the allowance of 2.
            if (isMiddle && index == 2)
                cell.corners[0].x = cell.corners[1].x = c + 34;
            // Must follow the corner change above, as the area is taken from the final corners.
            cell.CalculateArea();
        }
    }

    const auto& m = m_clusters[Middle];
    // Each arrow hangs on a corner of its middle cell. The positions must be set before
    // LoadArrowRegions(), which copies them into the regions as origins.
    m_arrowPositions = {m[3].corners[4] + wxPoint(-10, 3), m[2].corners[3] + wxPoint(2, 2),
                        m[1].corners[2] + wxPoint(5, -14), m[6].corners[1] + wxPoint(-8, -23),
                        m[5].corners[0] + wxPoint(-23, -20), m[4].corners[5] + wxPoint(-25, -6)};
    LoadArrowRegions();
    m_wheelSet = true;
}

void SpotColorsPickColorScreen::LoadArrowRegions()
{
    for (size_t index = 0; index < ArrowCount; ++index)
    {
        const ArrowRegion& each = ArrowRegions[index];
        m_regions[index] = {std::make_unique<wxRegion>(each.points.size(), each.points.data(), wxODDEVEN_RULE),
                            m_arrowPositions[each.arrow]};
    }
}

bool SpotColorsPickColorScreen::IsPointInsideArrow(const wxPoint& point, const Region& region) const
{
    const wxPoint& origin = region.origin;
    // The region is null until the first paint has loaded it. The polygon's points count from the
    // arrow's own corner, so the origin is subtracted before the region is asked.
    if (!region.region || point.x < origin.x || point.x > origin.x + ArrowSize || point.y < origin.y ||
        point.y > origin.y + ArrowSize)
        return false;
    return region.region->Contains(point - origin) == wxInRegion;
}

void SpotColorsPickColorScreen::OnOriColorChange(const PatchColorants& colour)
{
    m_current = colour;
    ResetColorsInWheel();
}

void SpotColorsPickColorScreen::OnFineCoarse(int)
{
    // The patch source answers for the dialog's present tuning, so it is enough to ask again with
    // the same colour; the step itself is not needed.
    ResetColorsInWheel();
}

void SpotColorsPickColorScreen::ShowBrightness()
{
    ResetColorsInWheel();
}

void SpotColorsPickColorScreen::ShowSaturation()
{
    ResetColorsInWheel();
}

void SpotColorsPickColorScreen::ResetColorsInWheel()
{
    std::vector<int> patches;
    std::vector<int> second;
    if (m_source)
        m_source->GetPatchVariations(m_current, patches, second);

    // A set that is not whole leaves the cells as they were.
    const size_t perPatch = patches.size() / PatchCount;
    if (second.size() == PatchCount && perPatch > 0)
    {
        for (size_t patch = 0; patch < PatchCount; ++patch)
        {
            // Starts at zero, so colorants that the source does not deliver stay zero: 84 values
            // make 84 / 21 = 4 for each patch, and the last four bytes remain 0.
            PatchColorants colour{};
            for (size_t colorant = 0; colorant < std::min(perPatch, colour.size()); ++colorant)
                colour[colorant] = static_cast<unsigned char>(patches[patch * perPatch + colorant] & 0xFF);
            // Patch 7 goes to cluster 1, cell 0, the centre of the middle cluster; patch 9 goes to
            // cell 2 of the same cluster.
            m_clusters[patch / ClusterSize][patch % ClusterSize].colour = colour;
        }
        // Takes the colour as the source returned it, so that the current colour and the centre
        // cell agree.
        m_current = m_clusters[Middle][0].colour;
    }
    Refresh();
}

wxColour SpotColorsPickColorScreen::ScreenColour(const PatchColorants& colorants) const
{
    if (m_transform && m_source && m_source->IsMonitorCompensation())
    {
        unsigned char rgb[3]{};
        // A result other than 0 falls through to the plain colour, so a cell is still painted when
        // the conversion fails.
        if (LmICC_fromSourceToDestination(m_transform, colorants.data(), rgb, 1) == 0)
            return wxColour(rgb[0], rgb[1], rgb[2]);
    }
    return PlainScreenColour(colorants);
}

void SpotColorsPickColorScreen::OnPaint(wxPaintEvent&)
{
    const wxSize size = GetClientSize();
    wxPaintDC dc(this);
    if (!m_wheelSet)
        SetWheelPoints(size);

    // This pen stays selected for the cells too, because Hexagon::Draw() sets only the brush.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(GetTheme("Dialog").background));
    dc.DrawRectangle(wxPoint(), size);
    dc.SetBrush(wxBrush(GetTheme("Default").background));
    dc.DrawRectangle(SideBand, 0, size.x - 2 * SideBand, size.y);

    for (size_t index = 0; index < ClusterSize; ++index)
    {
        for (const auto& cluster : m_clusters)
            cluster[index].Draw(dc, ScreenColour(cluster[index].colour));
    }
    for (size_t arrow = 0; arrow < ArrowCount; ++arrow)
    {
        if (m_arrows[arrow].IsOk())
            dc.DrawBitmap(m_arrows[arrow], m_arrowPositions[arrow], true);
    }
}

const Hexagon* SpotColorsPickColorScreen::HitTest(const wxPoint& point) const
{
    for (size_t index = 0; index < ClusterSize; ++index)
    {
        for (const Cluster cluster : {Middle, Left, Right})
        {
            if (m_clusters[cluster][index].IsPntInsideHexagon(point))
                return &m_clusters[cluster][index];
        }
    }
    for (size_t region = 0; region < ArrowCount; ++region)
    {
        // Arrows are tried only after all cells have missed. Region 0 stands for middle cell 1,
        // since cell 0 is the centre and has no arrow.
        if (IsPointInsideArrow(point, m_regions[region]))
            return &m_clusters[Middle][region + 1];
    }
    return nullptr;
}

void SpotColorsPickColorScreen::OnLeftDown(wxMouseEvent& event)
{
    // With the mouse captured, the release arrives here even when the pointer has left the panel.
    if (!HasCapture())
        CaptureMouse();
    m_pressed = true;
    event.Skip();
}

void SpotColorsPickColorScreen::OnLeftUp(wxMouseEvent& event)
{
    if (HasCapture())
        ReleaseMouse();
    // The press is cleared on every path, and a release without a press before it picks nothing.
    if (!std::exchange(m_pressed, false) || !m_wheelSet)
        return;

    const Hexagon* hit = HitTest(event.GetPosition());
    if (!hit)
        return;
    // Copied before the reset, which overwrites the cell that `hit` points to.
    m_current = hit->colour;
    ResetColorsInWheel();

    // The queue takes ownership of the event. The handler runs later and reads m_current as it is
    // by then, not as it was at the click.
    auto* picked = new wxCommandEvent(wxEVT_SPOTCOLORCURRENTPICK, 0);
    picked->SetClientData(&m_current);
    wxQueueEvent(GetParent(), picked);
}

void SpotColorsPickColorScreen::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // The capture is already gone, so there is nothing to release; a button release that still
    // arrives is ignored.
    m_pressed = false;
}
