/*
 * Holds the key tables of bar records and turns a key into its translated label. The label
 * functions pair a table with a list of labels, and LabelOf joins the two by row.
 */
#include "UIPlugins/ColorSetup/ControlBar/Rules/BarKeys.h"

#include <wx/intl.h>

const std::array<wxString, 3> BarKeys::EPSType = {"STANDARD", "CUSTOM", "NONE"};
const std::array<wxString, 3> BarKeys::DistUnit = {"INCH", "MILLIMETER", "POINT"};
const std::array<wxString, 4> BarKeys::EPSLocation = {"UPLEFT", "UPRIGHT", "LOWLEFT", "LOWRIGHT"};
const std::array<wxString, 4> BarKeys::TxtLocation = {"LEFT", "RIGHT", "TOP", "BOTTOM"};

namespace
{

template <size_t Rows>
wxString LabelOf(const std::array<wxString, Rows>& table, const std::array<const char*, Rows>& labels,
                 const wxString& key)
{
    // One row indexes both arrays, so the labels must follow the order of the keys: "CUSTOM" is
    // row 1 and gives "Custom". Translation happens at the call, in the language then set.
    const int row = RowOfKey(table, key);
    return row < 0 ? wxString() : wxGetTranslation(labels[row]);
}

} // namespace

wxString EpsTypeLabel(const wxString& key)
{
    return LabelOf(BarKeys::EPSType, {wxTRANSLATE("Standard"), wxTRANSLATE("Custom"), wxTRANSLATE("None")}, key);
}

wxString TextLocationLabel(const wxString& key)
{
    return LabelOf(BarKeys::TxtLocation,
                   {wxTRANSLATE("Left"), wxTRANSLATE("Right"), wxTRANSLATE("Top"), wxTRANSLATE("Bottom")}, key);
}

wxString UnitLabel(const wxString& key)
{
    return LabelOf(BarKeys::DistUnit,
                   {wxTRANSLATE("Inches"), wxTRANSLATE("Millimeters"), wxTRANSLATE("Points")}, key);
}
