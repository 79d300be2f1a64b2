// A second, smaller contract of the screens towards the boat run (its main
// camera and store purchases) and its implementation. Nothing creates one yet.
#pragma once

class Camera;
class Item;

class PendraUIInterface {
public:
    virtual ~PendraUIInterface() = default;
    /// The boat run's follow camera; null when there is none.
    virtual Camera* GetMainCamera() = 0;
    virtual void PayBuyStoreGoods(const Item& goodsID) = 0;
    virtual void PayBuyStoreGoods(int goodsId) = 0;
};

class PendraUIInterfaceImpl : public PendraUIInterface {
public:
    Camera* GetMainCamera() override;
    /// The player's coins.
    int GetCoinNum();
    void PayBuyStoreGoods(const Item&) override {}
    void PayBuyStoreGoods(int) override {}
};
