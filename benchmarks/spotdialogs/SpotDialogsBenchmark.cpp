#include "Benchmark.h"
#include "UIPlugins/Resources/SpotColors/Dialogs/TwoColorDialog.h"
#include "server/managers/spotcolors/samples/SampleSpotColors.h"
#include "support/Fixtures.h"
#include "util/Modal.h"

#include <wx/odcombo.h>
#include <wx/radiobut.h>

namespace
{

constexpr int Runs = 5;
constexpr int SmallGroupSize = SampleLibrarySize / 10;

class SpotDialogs : public test::AppTest
{
protected:
    SpotDialogs()
    {
        Connect(SampleServer::Color);
        m_manager = CurrentSession().Get<SpotColorsManager>();
        m_manager->Initialize(nullptr, nullptr);
        m_manager->GetDefaultProfile(enumProfileType::Output, m_output);
    }

    /// A group of `size` colours, first in the list, so that the dialog shows it.
    void PutSmallGroupFirst()
    {
        ASSERT_EQ(m_manager->CreateColorProfile(m_output, 0, "Bench"), 0);
        const wxString id = m_manager->GetProfileIdFromName("Bench");
        for (int colour = 0; colour < SmallGroupSize; ++colour)
        {
            stSwatch swatch;
            swatch.name = wxString::Format("Bench %d", colour);
            swatch.strength = 100;
            ASSERT_EQ(m_manager->AddColor(m_output, id, -1, &swatch, false), 0);
        }
    }

    /// Opens the dialog, has both rows print as colours of the first group, and picks another name in the
    /// second, which refills the first row's names.
    double TimeToOpenAndChangeAName()
    {
        return bench::BestOf(Runs, [&] {
            SpotColorsTwoColorDlg dialog(&Window(), *m_manager, m_output, DialogId::Level1, "Mapping");
            dialog.Show();
            for (const int row : {0, 1})
                test::Click(*dialog.FindWindow(267 + row));
            auto& names = dynamic_cast<wxOwnerDrawnComboBox&>(*dialog.FindWindow(274));
            test::Choose(names, names.GetString(names.GetCount() - 1));
            test::Pump();
        });
    }

    SpotColorsManager* m_manager = nullptr;
    wxString m_output;
};

TEST_F(SpotDialogs, TheTwoColorDialogWithALargeGroup)
{
    const double large = TimeToOpenAndChangeAName();
    PutSmallGroupFirst();
    const double small = TimeToOpenAndChangeAName();
    bench::Report("Opening the two-colour dialog and changing a name, 2,500 colours against 250", large, small,
                  12);
}

} // namespace
