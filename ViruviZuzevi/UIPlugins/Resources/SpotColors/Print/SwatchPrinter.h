#pragma once

#include "UIPlugins/Resources/SpotColors/Print/MeasPrintFollower.h"

#include <optional>
#include <vector>

class SpotColorsPrintDialog;
class SwatchPrintSource;

/// Prints on the server: swatch pages of a group or of chosen colours, and the variation pattern around a
/// colour being edited. It asks the operator how in the print dialog, first checks the job settings where the
/// job properties decide the print, and follows such a print to its end.
class SwatchPrinter
{
public:
    SwatchPrinter(wxWindow& parent, SwatchPrintSource& source);

    /// All colours of the selected group.
    void PrintGroup();
    /// The colours of these names of the selected group, in this order; nothing when there are none.
    void OnSwatchPrint(const std::vector<wxString>& names);
    /// The variation pattern around `swatch`, the colour of an open colour dialog. wxID_ABORT when the server
    /// has gone; otherwise what the colour dialog may ignore.
    int OnSwatchPrintFromDlg(const stSwatch& swatch, long gradation, long printStyle);
    /// The warnings before a print by job properties: wxID_OK goes on, wxID_CANCEL or wxID_ABORT stop.
    int CheckJPSettings(const JobPropertyTable& jobProperties);

    /// While the converted colour of a substitute colour is being edited, its prints go under the substitute
    /// colour's name; none when it is not.
    void SetSubstitutePrintName(std::optional<wxString> name) { m_substitutePrintName = std::move(name); }

    MeasPrintFollower& GetFollower() { return m_follower; }

private:
    struct SwatchPages
    {
        std::vector<wxString> names; ///< none for the whole group
        wxString heading;            ///< of the print dialog
        wxString title;              ///< of the job, in the progress texts
        bool plural = false;
    };

    void PrintSwatchPages(SpotColorsManager& manager, const stProfile& group, const SwatchPages& pages);
    std::unique_ptr<SpotColorsPrintDialog> MakeDialog(SpotColorsManager& manager, int id, bool swatchMode);
    /// Tells the operator that the server did not print; true when the server has gone meanwhile.
    bool ReportFailure();
    /// Follows an accepted print by job properties; false when the server has gone.
    bool Follow(const wxString& title, bool plural);

    wxWindow& m_parent;
    SwatchPrintSource& m_source;
    MeasPrintFollower m_follower;
    std::optional<wxString> m_substitutePrintName;
};
