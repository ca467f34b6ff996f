#pragma once

#include "platform/services/StandIn.h"
#include "platform/services/StoreService.h"
#include "platform/storage/FileSystem.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace platform {

/// The in-app purchase service kept on this machine: no money is ever charged. Every purchase is confirmed
/// by the player in a dialog that says so. Owned products and purchases not yet completed live in one JSON
/// file in the data folder, apart from the saves:
/// {"owned":["id",...],"pending":[{"id":..,"transaction":..}],"nextTransaction":n}. Every answer arrives on
/// the main thread in a later frame.
class LocalStore : public StoreService {
public:
    /// Asks the player to confirm a purchase; `answer` once with whether to buy.
    using Confirmer = std::function<void(const StoreProduct&, std::function<void(bool buy)> answer)>;

    /// `prices`: product id to its price text; a product without one is not available to purchase. `titles`:
    /// product id to the name the store lists it under.
    LocalStore(FileSystem& files, std::string path, PostToMain post, std::map<std::string, std::string> prices,
               std::map<std::string, std::string> titles = {});
    ~LocalStore() override;

    /// Fail: the store refuses to initialise. Silent: no answer.
    StandInBehaviour initBehaviour;
    /// After the player confirmed. Fail: the payment is declined. Silent: no answer, the purchase hangs.
    StandInBehaviour purchaseBehaviour;
    /// Fail: the restore ends having handed nothing over. Silent: it never ends.
    StandInBehaviour restoreBehaviour;
    /// Without one every purchase is confirmed in the next frame.
    void setConfirmer(Confirmer confirmer) { confirmer_ = std::move(confirmer); }

    bool servicesReady() const override { return servicesReady_; }
    void initializeServices(const std::string& environment, std::function<void(bool)> done) override;
    void initialize(const std::vector<StoreProductDefinition>& products, StoreListener* listener) override;
    void detach(StoreListener* listener) override;
    std::optional<StoreProduct> product(const std::string& id) const override;
    void initiatePurchase(const std::string& id) override;
    bool canRestore() const override { return true; }
    std::string platformName() const override { return "local"; }
    void restoreTransactions(std::function<void(bool ok, const std::string& message)> done) override;

    bool owns(const std::string& id) const { return owned_.contains(id); }
    std::size_t pendingCount() const { return pending_.size(); }
    const std::string& environment() const { return environment_; }
    /// A purchase the store hands over on its own, as one finished while the app was closed.
    void deliverOutsideTheApp(const std::string& id);

private:
    struct Pending {
        std::string id;
        std::string transaction;
    };

    void later(int frames, std::function<void()> call);
    const StoreProductDefinition* definition(const std::string& id) const;
    void buyConfirmed(const std::string& id);
    void deliver(const Pending& purchase);
    void deliverPending();
    void load();
    void store();

    FileSystem& files_;
    std::string path_;
    PostToMain post_;
    std::map<std::string, std::string> prices_;
    std::map<std::string, std::string> titles_;
    Confirmer confirmer_;
    StoreListener* listener_ = nullptr;
    std::vector<StoreProductDefinition> products_;
    std::set<std::string> owned_;
    std::vector<Pending> pending_;
    std::int64_t nextTransaction_ = 1;
    bool servicesReady_ = false;
    bool initialized_ = false;
    std::string environment_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace platform
