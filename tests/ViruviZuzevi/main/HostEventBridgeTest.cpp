/*
 * Raises host events on a private session and checks the typed record that the bridge hands to a
 * subscribed window. A Fill writes the payload, Deliver subscribes, queues the event and pumps it
 * through to the window, and Read takes the record out of what arrived. An event that the bridge
 * drops shows up as a null pointer or an empty optional, so tests can tell a dropped event from
 * one with default values. The last test feeds random payloads to the same path to pin down what
 * holds for malformed input.
 */
#include "main/HostEventBridge.h"

#include "main/FrameEvents.h"
#include "support/Fixtures.h"

#include <random>

namespace
{

class HostEventBridge : public test::GuiTest
{
protected:
    using Fill = std::function<void(ZAZE_ReqObj&)>;

    static void Set(ZAZE_ReqObj& event, const RequestData::Values& values)
    {
        // The visit hands SetInputParam the value in its held type, so that a long, a text and a
        // pointer each reach their own overload. The values go to whichever item or group of the
        // event is current at the time of the call.
        for (const auto& [key, value] : values)
            std::visit([&, &key = key](const auto& typed) { event.SetInputParam(key, typed); }, value);
    }

    /// Raises a host event, and gives the event that reaches a window subscribed with `subscribe`.
    std::unique_ptr<wxCommandEvent> Deliver(long (*subscribe)(ZAZEToUIInfo*), const wxString& name,
                                            const Fill& fill, ZAZE_DataSource* filter = nullptr)
    {
        // Stays null if the event is dropped. The handler keeps a clone because the event it is
        // given does not outlive the handler's call.
        std::unique_ptr<wxCommandEvent> received;
        wxWindow window(&Frame(), wxID_ANY);
        window.Bind(wxEVT_DC_DSMGR_EVENT, [&](wxCommandEvent& event) {
            received.reset(static_cast<wxCommandEvent*>(event.Clone()));
        });
        // The subscription has to exist before the event is queued. A null filter asks for the
        // events of every server.
        ZAZEToUIInfo info(&window, wxEVT_DC_DSMGR_EVENT, &m_host, filter);
        EXPECT_EQ(subscribe(&info), 0) << name;

        auto event = ZAZE_ReqObj::ZAZE_ReqObj_CallerEx(m_host.getSessionID(), ZAZE_ReqObj::Event);
        fill(event);
        event.QueueEvent(name);
        // Both steps must run before returning: the first passes the queued event on, the second
        // runs the window's handler, and the window and `received` are locals of this call.
        m_host.Flush();
        wxTheApp->ProcessPendingEvents();
        return received;
    }

    template <class Record>
    std::optional<Record> Read(long (*subscribe)(ZAZEToUIInfo*), const wxString& name, const Fill& fill)
    {
        // The record is copied into the optional, since the event that holds it is destroyed on
        // return.
        const auto event = Deliver(subscribe, name, fill);
        return event ? std::optional(RecordOf<Record>(*event)) : std::nullopt;
    }

    static Fill With(RequestData::Values values)
    {
        // Captures the values by copy, because the Fill is run after this function's parameter has
        // gone.
        return [values](ZAZE_ReqObj& event) { Set(event, values); };
    }

    ZAZE_Session m_host;
    // The bridge only compares data sources.
    int m_servers[2] = {};
    // Two array elements give two distinct addresses that are not null. There is no data source
    // behind them, so they may be compared and passed on but never dereferenced.
    ZAZE_DataSource* const m_first = reinterpret_cast<ZAZE_DataSource*>(&m_servers[0]);
    ZAZE_DataSource* const m_second = reinterpret_cast<ZAZE_DataSource*>(&m_servers[1]);
};

TEST_F(HostEventBridge, TextsAreComparedExactlyAndAStateNeedsItsServer)
{
    // Dereferences the optional unchecked, so it relies on the event being delivered even when its
    // reason is not recognised.
    const auto reason = [&](const wxString& text) {
        return Read<CDSMgr_EventData>(SubscribeToDSMgrEvents, "DSMGR_event", With({{"Reason", text}}))
            ->m_reason;
    };
    EXPECT_EQ(reason("removed"), CDSMgr_EventData::Removed);
    EXPECT_EQ(reason("Removed"), CDSMgr_EventData::Unknown);
    EXPECT_EQ(Read<SL_EventData>(SubscribeToServerListEvents, "ServerListEvent",
                                 With({{"EventType", wxString("selectionchanged")}}))
                  ->m_eventType,
              SL_EventData::Other);
    // The payload names a new state but no data source, so no event reaches the window at all.
    EXPECT_FALSE(Deliver(SubscribeToDSEvents, "DataSource_StateChanged", With({{"NewState", 0x10L}})));
}

TEST_F(HostEventBridge, AFilterDropsTheEventsOfOtherServers)
{
    const Fill update = With({{"lpDataSource", m_first}, {"strMsg", wxString("Ready")}});
    EXPECT_FALSE(Deliver(SubscribeToSystemUpdateEvents, "System Updates", update, m_second));
    // The event comes through when the filter is its own server, and also when there is no filter.
    for (ZAZE_DataSource* filter : {m_first, static_cast<ZAZE_DataSource*>(nullptr)})
    {
        const auto event = Deliver(SubscribeToSystemUpdateEvents, "System Updates", update, filter);
        ASSERT_TRUE(event);
        EXPECT_EQ(event->GetString(), "Ready");
    }
}

TEST_F(HostEventBridge, MonthsCountFromZeroAndImpossibleDatesAreInvalid)
{
    const auto time = [&](long year, long month, long day, long hour) {
        const Fill date = With({{"year", year}, {"month", month}, {"day", day}, {"hour", hour}});
        return Read<SRVINFO_General>(SubscribeToServerInfoGeneralEvents, "SrvInfoMonitor_General", date)
            ->m_serverTime;
    };
    EXPECT_TRUE(time(2021, 0, 5, 14) == wxDateTime(5, wxDateTime::Jan, 2021, 14));
    // One impossible part each: a year of 0, month 12 where 11 is December, 29 February in 2021,
    // which is no leap year, and hour 24. The event still arrives, with an invalid date in its
    // record.
    for (const wxDateTime& date :
         {time(0, 0, 5, 0), time(2021, 12, 5, 0), time(2021, 1, 29, 0), time(2021, 0, 5, 24)})
        EXPECT_FALSE(date.IsValid());
}

TEST_F(HostEventBridge, ConsumablesAreReadByDeviceAndNeverBorrowValues)
{
    const auto record = Read<SRVINFO_Consumable>(
        SubscribeToServerInfoConsumableEvents, "SrvInfoMonitor_Consumable", [](ZAZE_ReqObj& event) {
            // Item names carry the device and then the slot: Tray_0_2 is slot 2 of device 0. Two
            // devices are announced and device 0 has three trays, but neither a count for device 1
            // nor an item Tray_0_1 is given, so those must come out empty or at their defaults.
            event.AddInputItem("Trays");
            Set(event, {{"Device", 2L}, {"tray_0", 3L}});
            event.AddInputItem("Tray_0_0");
            Set(event,
                {{"Percentage", 250L}, {"Empty", 5L}, {"media_desc_locl_tray_media_size", wxString("A4")}});
            event.AddInputItem("Tray_0_2");
            Set(event, {{"Percentage", -3L}});
            event.AddInputItem("Toners");
            Set(event, {{"Device", 1L}, {"toner_0", 1L}});
            event.AddInputItem("Toner_0_0");
            // The text starts with a byte order mark, which must not be left in the decoded name.
            Set(event, {{"name", wxString(L"\uFEFFGr\u00FCn")}});
        });

    ASSERT_EQ(record->m_trays.size(), 2U);
    EXPECT_TRUE(record->m_trays[1].empty());
    const auto& trays = record->m_trays[0];
    ASSERT_EQ(trays.size(), 3U);
    // The percentages are passed on as sent, without being limited to 0 to 100. The missing middle
    // tray reads 0 rather than repeating the 250 of the tray before it.
    EXPECT_EQ(std::tuple(trays[0].m_percentage, trays[1].m_percentage, trays[2].m_percentage),
              std::tuple(250, 0, -3));
    EXPECT_TRUE(trays[0].m_empty && !trays[1].m_empty);
    EXPECT_EQ(trays[0].m_mediaLocl.m_size, "A4");
    // The localised size of tray 0 must not leak into its plain description, nor into the
    // localised one of tray 2.
    EXPECT_EQ(trays[0].m_media.m_size + trays[2].m_mediaLocl.m_size, "");
    EXPECT_EQ(DecodeMonitorText(record->m_toners.at(0).at(0).m_name), L"Gr\u00FCn");
}

TEST_F(HostEventBridge, ErrorsAreReportedWhenAnyDeviceHasSome)
{
    // Builds one "dev" group for each count, with that many error details in it. The ids run on
    // across devices, so {2, 0, 1, 0} gives ids 1 and 2 to the first device and 3 to the third.
    const auto errors = [&](std::vector<long> countByDevice) {
        return Read<SRVINFO_Error>(SubscribeToServerInfoErrorEvents, "SrvInfoMonitor_Error",
                                   [&](ZAZE_ReqObj& event) {
                                       event.AddInputGroup("errors");
                                       event.SetInputGroupParam("lpDataSource", m_first);
                                       long id = 0;
                                       for (const long count : countByDevice)
                                       {
                                           event.AddInputGroup("dev");
                                           event.SetInputGroupParam("index", 0);
                                           for (long error = 0; error < count; ++error)
                                           {
                                               event.AddInputItem("errordetail");
                                               event.SetInputParam("id", ++id);
                                           }
                                           // Goes back up to "errors", so that the next device
                                           // becomes a sibling of this one and is not nested
                                           // inside it.
                                           event.SelectInputParentGroup();
                                       }
                                   });
    };
    // Having no devices and having only devices without errors are treated alike: no event is
    // delivered.
    EXPECT_FALSE(errors({}));
    EXPECT_FALSE(errors({0, 0}));
    const auto record = errors({2, 0, 1, 0});
    ASSERT_TRUE(record);
    ASSERT_EQ(record->m_errors.size(), 3U);
    EXPECT_EQ(record->m_errors[2].m_id, 3);
}

TEST_F(HostEventBridge, NoPayloadUpsetsAParser)
{
    const std::pair<long (*)(ZAZEToUIInfo*), const char*> events[] = {
        {SubscribeToDSEvents, "DataSource_StateChanged"},
        {SubscribeToServerListEvents, "ServerListEvent"},
        {SubscribeToDSMgrEvents, "DSMGR_event"},
        {SubscribeToSystemUpdateEvents, "System Updates"},
        {SubscribeToServerInfoGeneralEvents, "SrvInfoMonitor_General"},
        {SubscribeToServerInfoConsumableEvents, "SrvInfoMonitor_Consumable"},
        {SubscribeToServerInfoErrorEvents, "SrvInfoMonitor_Error"},
        {SubscribeToServerInfoChangeConditionEvents, "SrvInfoMonitor_ChangeCondition"}};
    // Mixes plausible numbers with the extremes of their types, a number too wide for 32 bits, a
    // long text and one real server address, so that most fields receive a value of the wrong type
    // or range.
    const RequestData::Value values[] = {0L,
                                         1L,
                                         2L,
                                         2024L,
                                         -1L,
                                         LONG_MIN,
                                         long{INT_MAX},
                                         1LL << 60,
                                         wxString(L'\u20AC', 2000),
                                         static_cast<void*>(m_first)};

    // A fixed seed makes each run produce the same payloads, so a failure can be repeated.
    std::mt19937 random(1);
    // Each item is added after its round of values, so the first round lands on the event itself,
    // the next on "Trays", and so on; "errordetail" is added last and stays empty.
    const auto scramble = [&](ZAZE_ReqObj& event) {
        for (const char* item : {"Trays", "Tray_0_0", "Toners", "Toner_0_0", "errordetail"})
        {
            for (const char* name :
                 {"year", "month", "day", "hour", "second", "Device", "tray_0", "toner_0", "name", "strtext",
                  "Percentage", "lpDataSource", "NewState", "condition", "extra"})
                Set(event, {{name, values[random() % std::size(values)]}});
            event.AddInputItem(item);
        }
    };
    // Whatever a payload holds, each reader answers a record that is all defaults but for what it could read,
    // or drops the event; a server is one that was given, never a number taken for one.
    int states = 0;
    const auto checkRecord = [&](const wxString& name, const wxCommandEvent* event) {
        SCOPED_TRACE(name.utf8_string());
        if (name == "SrvInfoMonitor_Error")
        {
            EXPECT_FALSE(event) << "A payload without a list of errors is dropped.";
            return;
        }
        if (name == "DataSource_StateChanged")
        {
            // A state without its server is dropped.
            EXPECT_TRUE(!event || RecordOf<DS_EventData>(*event).m_dataSource == m_first);
            // Counts the states that got through, because the check above also passes when every
            // one of them is dropped.
            states += event != nullptr;
            return;
        }
        // The assertion leaves only this lambda, which protects the dereferences below while the
        // loop goes on with the next event.
        ASSERT_TRUE(event) << "Only states without a server, and errors without a list, are dropped.";
        if (name == "ServerListEvent")
        {
            EXPECT_EQ(RecordOf<SL_EventData>(*event).m_eventType, SL_EventData::Other);
            EXPECT_THAT(RecordOf<SL_EventData>(*event).m_dataSource, testing::AnyOf(nullptr, m_first));
        }
        else if (name == "DSMGR_event")
        {
            const auto& record = RecordOf<CDSMgr_EventData>(*event);
            EXPECT_EQ(record.m_reason, CDSMgr_EventData::Unknown);
            EXPECT_FALSE(record.m_favorite);
            EXPECT_THAT(record.m_dataSource, testing::AnyOf(nullptr, m_first));
        }
        else if (name == "SrvInfoMonitor_ChangeCondition")
        {
            const auto& record = RecordOf<SRVINFO_ChangeCondition>(*event);
            EXPECT_THAT(record.m_dataSource, testing::AnyOf(nullptr, m_first));
            EXPECT_EQ(record.m_devStatus, "");
        }
        else if (name == "System Updates")
        {
            // The payload never sets "strMsg", the field that the message is read from, so the
            // text has to be empty.
            EXPECT_EQ(event->GetString(), "");
        }
        else
        {
            EXPECT_NO_THROW(name == "SrvInfoMonitor_General" ? static_cast<void>(RecordOf<SRVINFO_General>(*event))
                                                             : static_cast<void>(RecordOf<SRVINFO_Consumable>(*event)));
        }
    };
    for (int round = 0; round < 25; ++round)
    {
        for (const auto& [subscribe, name] : events)
            checkRecord(name, Deliver(subscribe, name, scramble).get());
    }
    EXPECT_GT(states, 0) << "Some payloads had a server.";
}

} // namespace
