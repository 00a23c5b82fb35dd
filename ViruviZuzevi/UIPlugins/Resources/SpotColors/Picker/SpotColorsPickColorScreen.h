#pragma once

#include "UIPlugins/Resources/SpotColors/Picker/Hexagon.h"

#include <orvane/colour/LmICC.h>

#include <wx/bitmap.h>
#include <wx/panel.h>
#include <wx/region.h>

#include <memory>
#include <vector>

/// Sent to the picker's parent when the operator has picked a colour. The client data points to the
/// picker's current colour (PatchColorants), which lives as long as the picker.
wxDECLARE_EVENT(wxEVT_SPOTCOLORCURRENTPICK, wxCommandEvent);
/// Handled by the toner usage panel. Its client data points to eight colorant bytes, or is null.
wxDECLARE_EVENT(wxEVT_SPOTCOLORTONERPANEL, wxCommandEvent);

/// What the picker needs of the colour dialog that holds it.
class NeighbourPatchSource
{
public:
    virtual ~NeighbourPatchSource() = default;

    /// The 21 neighbours of `colour` for the dialog's tuning: in `patches` the colorants of one patch after
    /// the other, the eighth being the colour itself; `second` holds an entry for each patch.
    virtual void GetPatchVariations(const PatchColorants& colour, std::vector<int>& patches,
                                    std::vector<int>& second) = 0;
    /// Whether screen colours go through the monitor's profile.
    virtual bool IsMonitorCompensation() const = 0;
};

/// Three clusters of seven hexagons: the current colour in the middle of the middle cluster, its 20
/// neighbours around it, and six arrows that pick the middle cluster's neighbours. A click makes a
/// neighbour the current colour and fetches its neighbours.
class SpotColorsPickColorScreen : public wxPanel
{
public:
    static constexpr size_t ClusterSize = 7;
    static constexpr size_t PatchCount = 3 * ClusterSize;
    static constexpr size_t ArrowCount = 6;
    /// The height at which the point test finds every cell; see SetWheelPoints().
    static constexpr int Height = 200;

    SpotColorsPickColorScreen(wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition,
                              const wxSize& size = wxSize(-1, Height));

    void SetPatchSource(NeighbourPatchSource* source) { m_source = source; }
    /// Output profile to monitor, for monitor compensation; not owned. Without it the plain colours are shown.
    void SetColorSpaceCoversion(LmICCConversion* const& transform) { m_transform = transform; }

    /// Makes `colour` the current colour and fetches its neighbours.
    void OnOriColorChange(const PatchColorants& colour);
    /// The tuning has changed: the neighbours are fetched again around the same colour.
    void OnFineCoarse(int step);
    void ShowBrightness();
    void ShowSaturation();

    const PatchColorants& GetCurrentColor() const { return m_current; }
    /// The cells of the left, middle and right cluster, for those who draw or test them.
    const Hexagon& Cell(size_t cluster, size_t index) const { return m_clusters[cluster][index]; }
    /// Where the arrows are, in arrow order: magenta, red, yellow, green, cyan, blue. Empty before the first paint.
    const std::array<wxPoint, ArrowCount>& ArrowPositions() const { return m_arrowPositions; }

private:
    enum Cluster
    {
        Left,
        Middle,
        Right
    };

    /// A hit area of an arrow, at its place in the panel.
    struct Region
    {
        std::unique_ptr<wxRegion> region;
        wxPoint origin;
    };

    void SetWheelPoints(wxSize size);
    void LoadArrowRegions();
    bool IsPointInsideArrow(const wxPoint& point, const Region& region) const;
    void ResetColorsInWheel();
    /// The cell under the point, or null.
    const Hexagon* HitTest(const wxPoint& point) const;
    wxColour ScreenColour(const PatchColorants& colorants) const;

    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);

    NeighbourPatchSource* m_source = nullptr;
    LmICCConversion* m_transform = nullptr;
    std::array<std::array<Hexagon, ClusterSize>, 3> m_clusters{};
    std::array<wxPoint, ArrowCount> m_arrowPositions{};
    bool m_wheelSet = false;
    std::array<wxBitmap, ArrowCount> m_arrows;
    std::array<Region, ArrowCount> m_regions;
    bool m_pressed = false;
    PatchColorants m_current{};
};
