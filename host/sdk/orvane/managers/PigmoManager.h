#pragma once

#include <orvane/framework/FeatureManager.h>

/// The actions of the tool's requests through the server port (<orvane/framework/ServerPort.h>). They are also
/// the names of the changes that the servers make for them.
namespace PigmoAction
{
constexpr auto Launched = "PigmoLaunched";
/// In an answer: the server took the login but could not record the start; the text says why, and may be empty.
constexpr auto Refused = "Refused";
} // namespace PigmoAction

/// The Halvo Updater's request through the server port: installs the Halvo API, which the tool needs, on the
/// server of the request's "Address".
namespace HalvoApiAction
{
constexpr auto Install = "InstallHalvoAPI";
} // namespace HalvoApiAction

/// The spot-colour tool of the current server: whether the server's API is new enough for it, and the
/// start of the tool itself.
class PigmoManager : public FeatureManagerAbstract
{
public:
    static constexpr long Id = ManagerId::Pigmo;

    /// What LaunchPigmo() answers.
    static constexpr long Launched = 0;
    static constexpr long NotLaunched = -1;

    /// Whether the server's Halvo API has to be updated before the tool can work with it.
    virtual bool IsHalvoAPIUpdateRequired() const = 0;
    /// Whether the update could be fetched: the computer reaches the internet.
    virtual bool IsInternetConnected() const = 0;
    /// Runs the tool for this manager's server and returns when it has ended. Events are handled meanwhile,
    /// so any window may be gone afterwards.
    [[nodiscard]] virtual long LaunchPigmo() = 0;
};
