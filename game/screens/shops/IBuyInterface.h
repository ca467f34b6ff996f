#pragma once

/// A buyer whose price has been settled: it applies what was bought.
class IBuyInterface {
public:
    virtual ~IBuyInterface() = default;
    virtual void onBuyElement() = 0;
};
