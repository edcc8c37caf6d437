#pragma once

#include <QString>

// A list of products with a current one, as a window opened from a list browses it: moving
// here moves the list itself, so the grid that shows it follows.
class ProductCursor {
public:
    virtual ~ProductCursor() = default;

    virtual int count() const = 0;
    // -1 when the list has no current product.
    virtual int current() const = 0;
    virtual void setCurrent(int index) = 0;
    virtual QString stockCode(int index) const = 0;
    virtual QString stockName(int index) const = 0;
};
