#pragma once

#include "XcbScreenConnection.h"
#include "platform/PointerMover.h"

// Warps the pointer on the root window through a connection of its own.
class XcbPointerMover : public PointerMover
{
public:
    explicit XcbPointerMover(const QByteArray &displayName = {});
    ~XcbPointerMover() override;
    XcbPointerMover(const XcbPointerMover &) = delete;
    XcbPointerMover &operator=(const XcbPointerMover &) = delete;

    void moveBy(QPoint step) override;

private:
    XcbScreenConnection m_x;
};
