// The waits of the window tests hand a window over only once the window
// system has mapped it: before, it may still stand at the provisional size
// it was created at. A window manager that maps late stands in for a busy
// machine: on an X connection of its own it holds a host window whose
// children it manages (SubstructureRedirect), the test's dialog is put in
// that host, and the manager grants the dialog's map request only at the
// 20th turn of its timer. Only the dialog is held: the other windows of the
// X server the suite shares go on as before.

#include "support/ModalWindows.h"
#include "support/Waits.h"

#include <QDialog>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace
{

class LateWindowManager
{
  public:
    LateWindowManager()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection) != 0)
            return;
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_host = xcb_generate_id(m_connection);
        const std::uint32_t values[] = {1, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT};
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_host, screen->root, 0, 0, 400, 300,
                          0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                          XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
        xcb_map_window(m_connection, m_host);
        xcb_flush(m_connection);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Turn(); });
        m_timer.start(10);
    }
    ~LateWindowManager()
    {
        if (xcb_connection_has_error(m_connection) == 0) {
            xcb_destroy_window(m_connection, m_host);
            xcb_flush(m_connection);
        }
        xcb_disconnect(m_connection);
    }
    LateWindowManager(const LateWindowManager &) = delete;
    LateWindowManager &operator=(const LateWindowManager &) = delete;

    bool Ready() const { return xcb_connection_has_error(m_connection) == 0; }
    xcb_window_t Host() const { return m_host; }
    // Whether the held map request has been granted.
    bool Granted() const { return m_granted; }

  private:
    // Applies every change of size and place asked for at once, as a window
    // manager does; holds a map request until the 20th turn.
    void Turn()
    {
        ++m_turns;
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event,
                                                                                   &std::free);
            switch (event->response_type & 0x7f) {
            case XCB_MAP_REQUEST:
                m_held.push_back(reinterpret_cast<xcb_map_request_event_t *>(event)->window);
                break;
            case XCB_CONFIGURE_REQUEST: {
                const auto *e = reinterpret_cast<xcb_configure_request_event_t *>(event);
                const std::uint16_t mask = e->value_mask &
                                           (XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y |
                                            XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT);
                std::vector<std::uint32_t> values;
                if (mask & XCB_CONFIG_WINDOW_X)
                    values.push_back(static_cast<std::uint32_t>(e->x));
                if (mask & XCB_CONFIG_WINDOW_Y)
                    values.push_back(static_cast<std::uint32_t>(e->y));
                if (mask & XCB_CONFIG_WINDOW_WIDTH)
                    values.push_back(e->width);
                if (mask & XCB_CONFIG_WINDOW_HEIGHT)
                    values.push_back(e->height);
                xcb_configure_window(m_connection, e->window, mask, values.data());
                break;
            }
            default:
                break;
            }
        }
        if (m_turns >= 20) {
            for (const xcb_window_t window : m_held)
                xcb_map_window(m_connection, window);
            m_granted = m_granted || !m_held.empty();
            m_held.clear();
        }
        xcb_flush(m_connection);
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_host = 0;
    QTimer m_timer;
    int m_turns = 0;
    std::vector<xcb_window_t> m_held;
    bool m_granted = false;
};

// Puts the dialog's window in the manager's host, whose children it maps.
void PlaceIn(QDialog &dialog, QWindow &host)
{
    dialog.resize(320, 200);
    dialog.winId();
    dialog.windowHandle()->setParent(&host);
}

TEST(Waits, SettleReturnsOnceEveryShownWindowIsMapped)
{
    LateWindowManager manager;
    ASSERT_TRUE(manager.Ready());
    const std::unique_ptr<QWindow> host(QWindow::fromWinId(manager.Host()));
    QDialog dialog;
    PlaceIn(dialog, *host);
    dialog.show();
    testsupport::Settle();
    EXPECT_TRUE(manager.Granted());
    EXPECT_TRUE(dialog.windowHandle()->isExposed());
    dialog.hide();
}

TEST(Waits, AModalWindowIsHandedOverOnceMapped)
{
    LateWindowManager manager;
    ASSERT_TRUE(manager.Ready());
    const std::unique_ptr<QWindow> host(QWindow::fromWinId(manager.Host()));
    QDialog dialog;
    PlaceIn(dialog, *host);
    bool handed = false, granted = false;
    testsupport::WhenModal<QDialog>([&](QDialog &w) {
        handed = true;
        granted = manager.Granted();
        w.reject();
    });
    dialog.exec();
    EXPECT_TRUE(handed);
    EXPECT_TRUE(granted);
}

} // namespace
