#pragma once

#include <string>
#include <vector>

/// The connectivity probe. It blocks, so it runs on a worker thread; the outcome is
/// `KVOConst::isInternetConnection`.
class KVODataRequestUtils {
public:
    /// The addresses tried in turn; any that answers quickly with a success status when the device is online
    /// serves. They are the account settings' "connectivity" section ({"checkUrls": [...]}) as last read,
    /// unless a list is set here (an empty one goes back to the settings); with none at all the device counts
    /// as online. Any thread.
    static void setInternetCheckUrls(std::vector<std::string> urls);
    /// Takes the addresses of the account settings in force; the facade does at its creation. Main thread: the
    /// settings are not to be read from the probe's worker.
    static void readSettings();
    static std::vector<std::string> internetCheckUrls();

    /// One probe, unless one is running already: then it returns at once and changes nothing.
    static void checkInternetConnection();
    /// True when one of the addresses answered, or when there are none.
    static bool getHtmlFromUrl();
};
