#pragma once

#include "main/HostRequests.h"
#include "main/ViruviZuzeviView.h"
#include "shell/MainFrame.h"
#include "support/Fixtures.h"

/// A page that counts what happens to it, and does as the test says.
class ProbePage : public AbstractFeatureView
{
public:
    using AbstractFeatureView::AbstractFeatureView;

    void CreateDefaultView() override {}
    void PrefChanged() override { ++preferenceChanges; }
    bool OnLeaving() override { return mayLeave; }

    long Populate() override
    {
        ++fills;
        return fillResult;
    }

    int fills = 0;
    int preferenceChanges = 0;
    long fillResult = Filled;
    bool mayLeave = true;
};

/// The application, seen from the frame.
class FrameTest : public test::AppTest
{
protected:
    static ViruviZuzeviView& View() { return *ViruviZuzeviView::Current(); }

    /// Makes "VDP Resources" a ProbePage, connects and opens it.
    ProbePage& OpenProbePage()
    {
        Host().Serve("VDP_Create", [](ZAZE_ReqObj& request) {
            AbstractFeatureView* page =
                new ProbePage(ViewState::Show, request.Input<Session*>("Session"),
                              request.Input<wxWindow*>("Parent"), SubTab::VdpResources);
            return request.SetOutputParam("View", page);
        });
        Connect();
        return OpenPage<ProbePage>("VDP Resources");
    }

    void WaitUntilDisconnected()
    {
        ASSERT_TRUE(test::WaitUntil([&] { return Server().State() == DataSourceState::Disconnected; }));
        WaitForIdle();
    }

    /// Sends a request with these inputs, and gives it for its outputs. Its result goes into `m_result`.
    ZAZE_ReqObj Send(const wxString& name, const RequestData::Values& inputs = {})
    {
        ZAZE_ReqObj request = NewRequest();
        for (const auto& [key, value] : inputs)
            std::visit([&, &key = key](const auto& typed) { request.SetInputParam(key, typed); }, value);
        m_result = request.SendRequest(name, "1");
        return request;
    }

    long m_result = 0;
};
