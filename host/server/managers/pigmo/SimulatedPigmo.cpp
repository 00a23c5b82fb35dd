/*
 * Keeps the state of the spot-colour tool in a server's document, starts the tool and answers its
 * requests. LaunchPigmo passes the login to the program; a request that IsPigmoRequest recognises
 * is for AnswerPigmoProgram, which records the launch in the document and returns it. The two
 * queries read their switches from that same document, where the simulator's actions and
 * MarkHalvoAPIUpdated set them.
 */
#include "server/managers/pigmo/SimulatedPigmo.h"

#include "server/ServerPool.h"
#include "server/Store.h"

#include <orvane/appdata/Crypt.h>
#include <orvane/framework/ChangeFailure.h>
#include <orvane/framework/Files.h>
#include <orvane/framework/Installation.h>
#include <orvane/framework/Programs.h>

#include <wx/filefn.h>

#include <ctime>

namespace
{

// Only a real boolean counts. A missing document, a missing name or a value such as 1 or "true"
// gives the default.
bool Switch(const Json::Value& document, const char* name, bool otherwise)
{
    const Json::Value value = document.isObject() ? document[name] : Json::Value();
    return value.isBool() ? value.asBool() : otherwise;
}

void SetSwitch(HalvoServer& server, const char* name, bool value)
{
    server.Edit(PigmoDocument, [&](Json::Value& document) { document[name] = value; });
}

} // namespace

bool SimulatedPigmo::IsHalvoAPIUpdateRequired() const
{
    // The updater changes the file behind the server's back, so the answer is read anew each time.
    const PageReads reads(*this);
    return Switch(m_server.Data().Get(PigmoDocument), "UpdateRequired", false);
}

bool SimulatedPigmo::IsInternetConnected() const
{
    const PageReads reads(*this);
    return Switch(m_server.Data().Get(PigmoDocument), "InternetConnected", true);
}

// Reports whether the program ran, not whether its login or its work succeeded.
long SimulatedPigmo::LaunchPigmo()
{
    const ZAZE_DataSource& source = m_server.DataSource();
    const wxString passwordFile = wxString::FromUTF8((PrivateTemporaryDir() / "pigmo-password").string());
    // Other processes can often read a command line, so the password goes into a file and the
    // program gets just the path.
    if (!Crypt::Write(passwordFile, source.getLoginPassword().utf8_string()))
        return NotLaunched;

    const wxString program = wxString::FromUTF8((Installation::ProgramDir() / "pigmo").string());
    const bool ran = RunProgram(program, {{"-ip", source.getIPstr()},
                                          {"-name", m_server.Name()},
                                          {"-username", source.getLoginUserName()},
                                          {"-password", passwordFile}});
    // Done whether or not the program ran, so that the password does not stay on disk. It has to
    // come after RunProgram, which hands over the path.
    wxRemoveFile(passwordFile);
    return ran ? Launched : NotLaunched;
}

bool IsPigmoRequest(const Json::Value& request)
{
    return request.isObject() && request["Action"] == PigmoAction::Launched;
}

Json::Value AnswerPigmoProgram(const ServerPool& servers, const Json::Value& request)
{
    HalvoServer* server = servers.LoggedIn(request);
    // No login gives null, whereas a refused change below gives an object with its reason; the
    // tool can tell the two apart.
    if (!server)
        return {};

    const auto refusal = [](const wxString& reason) {
        Json::Value answer;
        answer[PigmoAction::Refused] = JsonOf(reason);
        return answer;
    };
    const wxString user = server->DataSource().getLoginUserName();
    try
    {
        const bool recorded = server->Change(PigmoAction::Launched, [&](Store& store) {
            Json::Value document = store.Get(PigmoDocument);
            if (document.isNull())
                document = Json::objectValue;
            // A missing count reads as 0, so the first launch is stored as 1.
            document["Launches"] = document["Launches"].asInt() + 1;
            document["LastLaunch"]["Time"] = Json::Int64{std::time(nullptr)};
            document["LastLaunch"]["User"] = JsonOf(user);
            store.Put(PigmoDocument, document);
            return true;
        });
        // The tool tells its operator why, rather than taking a refused change for a refused login.
        return recorded ? server->Data().Get(PigmoDocument) : refusal(ChangeFailureSentence(TakeLastChangeFailure()));
    }
    catch (const StoreError& error)
    {
        // An error without a kind of failure has no sentence of its own, so its own text is passed
        // on.
        return refusal(error.Failure() == ChangeFailure::None ? wxString::FromUTF8(error.what())
                                                              : ChangeFailureSentence(error.Failure()));
    }
}

// Reads and writes within one transaction, so that no other change to the document falls between
// the two.
bool MarkHalvoAPIUpdated(Store& store)
{
    return store
        .Transact([&] {
            Json::Value document = store.Get(PigmoDocument);
            if (document.isNull())
                document = Json::objectValue;
            // A missing document is created, but one that holds something other than an object is
            // left as it is.
            if (!document.isObject())
                return false;
            // The other switch and the recorded launches keep their values.
            document["UpdateRequired"] = false;
            store.Put(PigmoDocument, document);
            return true;
        })
        .has_value();
}

void AddPigmoActions(std::vector<SimulatorAction>& actions)
{
    const auto setter = [](const char* name, bool value) {
        // The action runs long after this function has returned, so it copies its captures. The
        // name is copied as a pointer, which stays valid because the names below are string
        // literals.
        return [=](HalvoServer& server) { SetSwitch(server, name, value); };
    };
    actions.insert(actions.end(),
                   {{"Pigmo", "Require a Halvo API Update", setter("UpdateRequired", true)},
                    {"Pigmo", "Install the Halvo API Update", setter("UpdateRequired", false)},
                    {"Pigmo", "Lose the Internet Connection", setter("InternetConnected", false)},
                    {"Pigmo", "Regain the Internet Connection", setter("InternetConnected", true)}});
}
