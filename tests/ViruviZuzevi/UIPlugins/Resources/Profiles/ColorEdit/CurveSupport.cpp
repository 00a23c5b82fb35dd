/*
 * Translates between the whole percents in which the tests are written and what the editor works
 * with: fractions in a data set, pixels on the plot and texts in the fields. Controls are searched
 * for afresh on each call, so no reference to an earlier editor is kept.
 */
#include "CurveSupport.h"

#include "UIPlugins/Resources/Profiles/ColorEdit/ColorEditIds.h"
#include "support/Input.h"
#include "support/Windows.h"

namespace
{

wxTextCtrl& Field(wxWindow* root, int id)
{
    for (wxTextCtrl* field : test::FindAll<wxTextCtrl>(root))
    {
        if (field->GetId() == id)
            return *field;
    }
    // Throwing ends the test at the lookup, so callers can use the reference without a check.
    throw std::runtime_error("No such field is shown.");
}

} // namespace

Percents PointsOf(const s_color_dataset* dataSet, int channel)
{
    Percents points;
    for (const auto [x, y] : ReadCurve(dataSet, channel))
        points.emplace_back(wxRound(x * 100), wxRound(y * 100));
    return points;
}

DObjPtr DataSetOf(const std::vector<Percents>& curves)
{
    std::vector<CurvePoints> fractions;
    for (const Percents& curve : curves)
    {
        CurvePoints& points = fractions.emplace_back();
        for (const auto& [x, y] : curve)
            points.push_back({x / 100.0f, y / 100.0f});
    }
    // The new set has as many channels as there are curves, and the returned pointer takes over
    // the handle.
    DObj dataSet = nullptr;
    DSETAPI_DObjCreateNChannel(&dataSet, curves.size());
    WriteCurves(dataSet, fractions);
    return DObjPtr(dataSet);
}

wxPoint At(const CurvePlot& plot, int input, int output)
{
    const wxPoint2DDouble pixel = plot.PixelOf({input / 100.0f, output / 100.0f});
    return {wxRound(pixel.m_x), wxRound(pixel.m_y)};
}

wxString ReadOut(wxWindow* root)
{
    return Field(root, ColorEditId::Input).GetValue() + ',' + Field(root, ColorEditId::Output).GetValue();
}

void TypeInto(wxWindow* root, int id, const wxString& text)
{
    test::Type(Field(root, id), text);
}

EyeCheckBox& Eye(wxWindow* root, int channel)
{
    // This relies on the boxes being found in channel order; at() throws if there are too few.
    return *test::FindAll<EyeCheckBox>(root).at(channel);
}

ColorToggleButton& ColourBox(wxWindow* root, int channel)
{
    return *test::FindAll<ColorToggleButton>(root).at(channel);
}
