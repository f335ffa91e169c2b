// A small window manager for the window tests on a screen of their own
// (run-on-screen.sh --frames): it draws a frame around every window it
// manages, a title bar above and a border on the other sides, as the
// desktops the program runs on do, and keeps a panel along the bottom of
// the screen, which it leaves out of the work area it announces
// (_NET_WORKAREA). So a test sees what a user sees: a window's frame,
// which Qt learns only once the window is mapped, and an available area
// smaller than the screen.
//
// It follows the rules of the ICCCM that Qt relies on: a window that asks
// for a place of its own (USPosition or PPosition) gets it, by its
// gravity: NorthWest puts the frame's corner there, Static the window's
// own; a window without one is put at the work area's top left corner.
// Changes of place, size and stacking that a window asks for are made at
// once, and answered with the window's place on the screen. A window that
// another is transient for stays above it. Nothing else of a desktop is
// offered (no focus policy, no maximising, no virtual desktops).
//
// Usage: window-manager [title-bar border panel] (pixels; 25 5 30 when
// left out). It runs until the X server closes.

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{

int TitleBar = 25, Border = 5, Panel = 30;

xcb_connection_t *Connection = nullptr;
xcb_screen_t *Screen = nullptr;

struct Managed {
    xcb_window_t Client = 0, Frame = 0;
    int X = 0, Y = 0;          // the frame's corner on the screen
    int Width = 0, Height = 0; // the client's size
};
std::vector<Managed> Windows;

template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t Atom(const char *name)
{
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            Connection,
            xcb_intern_atom(Connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr),
        &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

void SetCardinals(xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                  const std::vector<std::uint32_t> &values)
{
    xcb_change_property(Connection, XCB_PROP_MODE_REPLACE, window, property, type, 32,
                        static_cast<std::uint32_t>(values.size()), values.data());
}

Managed *Find(xcb_window_t window)
{
    for (Managed &m : Windows)
        if (m.Client == window || m.Frame == window)
            return &m;
    return nullptr;
}

// The window a client is transient for, or none.
xcb_window_t TransientFor(xcb_window_t client)
{
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(Connection,
                               xcb_get_property(Connection, 0, client, XCB_ATOM_WM_TRANSIENT_FOR,
                                                XCB_ATOM_WINDOW, 0, 1),
                               nullptr),
        &std::free);
    if (!reply || xcb_get_property_value_length(reply.get()) < 4)
        return XCB_NONE;
    return *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
}

// Raises a managed window's frame, and above it the windows transient for
// it.
void Raise(const Managed &m)
{
    const std::uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(Connection, m.Frame, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    for (const Managed &other : Windows)
        if (other.Client != m.Client && TransientFor(other.Client) == m.Client)
            Raise(other);
}

// Tells the client where it stands on the screen (ICCCM 4.1.5).
void SendPlace(const Managed &m)
{
    xcb_configure_notify_event_t e{};
    e.response_type = XCB_CONFIGURE_NOTIFY;
    e.event = m.Client;
    e.window = m.Client;
    e.x = static_cast<std::int16_t>(m.X + Border);
    e.y = static_cast<std::int16_t>(m.Y + TitleBar);
    e.width = static_cast<std::uint16_t>(m.Width);
    e.height = static_cast<std::uint16_t>(m.Height);
    xcb_send_event(Connection, 0, m.Client, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&e));
}

void PlaceFrame(const Managed &m)
{
    const std::uint32_t frame[] = {static_cast<std::uint32_t>(m.X), static_cast<std::uint32_t>(m.Y),
                                   static_cast<std::uint32_t>(m.Width + 2 * Border),
                                   static_cast<std::uint32_t>(m.Height + TitleBar + Border)};
    xcb_configure_window(Connection, m.Frame,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         frame);
    const std::uint32_t client[] = {
        static_cast<std::uint32_t>(Border), static_cast<std::uint32_t>(TitleBar),
        static_cast<std::uint32_t>(m.Width), static_cast<std::uint32_t>(m.Height)};
    xcb_configure_window(Connection, m.Client,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         client);
    SendPlace(m);
}

// The frame's corner for a window that asks for (x, y) by its gravity.
void CornerFor(Managed &m, int x, int y, bool staticGravity)
{
    m.X = staticGravity ? x - Border : x;
    m.Y = staticGravity ? y - TitleBar : y;
}

// WM_NORMAL_HINTS: whether the window asks for a place, and whether by
// static gravity.
void PlaceHints(xcb_window_t client, bool &placed, bool &staticGravity)
{
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(Connection,
                               xcb_get_property(Connection, 0, client, XCB_ATOM_WM_NORMAL_HINTS,
                                                XCB_ATOM_WM_SIZE_HINTS, 0, 18),
                               nullptr),
        &std::free);
    placed = staticGravity = false;
    if (!reply || xcb_get_property_value_length(reply.get()) < 18 * 4)
        return;
    const auto *hints = static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
    const std::uint32_t USPosition = 1, PPosition = 4, PWinGravity = 512, StaticGravity = 10;
    placed = (hints[0] & (USPosition | PPosition)) != 0;
    staticGravity = (hints[0] & PWinGravity) != 0 && hints[17] == StaticGravity;
}

void Manage(xcb_window_t client)
{
    const Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(Connection, xcb_get_geometry(Connection, client), nullptr),
        &std::free);
    if (!geometry)
        return;
    Managed m;
    m.Client = client;
    m.Width = geometry->width;
    m.Height = geometry->height;
    bool placed = false, staticGravity = false;
    PlaceHints(client, placed, staticGravity);
    if (placed)
        CornerFor(m, geometry->x, geometry->y, staticGravity);
    m.Frame = xcb_generate_id(Connection);
    const std::uint32_t values[] = {0x6080a0, 0x404040,
                                    XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT |
                                        XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
    xcb_create_window(
        Connection, XCB_COPY_FROM_PARENT, m.Frame, Screen->root, static_cast<std::int16_t>(m.X),
        static_cast<std::int16_t>(m.Y), static_cast<std::uint16_t>(m.Width + 2 * Border),
        static_cast<std::uint16_t>(m.Height + TitleBar + Border), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
        Screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_BORDER_PIXEL | XCB_CW_EVENT_MASK, values);
    xcb_change_save_set(Connection, XCB_SET_MODE_INSERT, client);
    xcb_reparent_window(Connection, client, m.Frame, static_cast<std::int16_t>(Border),
                        static_cast<std::int16_t>(TitleBar));
    SetCardinals(client, Atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL,
                 {static_cast<std::uint32_t>(Border), static_cast<std::uint32_t>(Border),
                  static_cast<std::uint32_t>(TitleBar), static_cast<std::uint32_t>(Border)});
    const xcb_atom_t state = Atom("WM_STATE");
    SetCardinals(client, state, state, {1, XCB_NONE}); // NormalState
    Windows.push_back(m);
    xcb_map_window(Connection, client);
    xcb_map_window(Connection, m.Frame);
    Raise(Windows.back());
    SendPlace(Windows.back());
}

void Unmanage(xcb_window_t client, bool destroyed)
{
    const auto it = std::find_if(Windows.begin(), Windows.end(),
                                 [client](const Managed &m) { return m.Client == client; });
    if (it == Windows.end())
        return;
    if (!destroyed) {
        // Back on the screen where it stood, withdrawn.
        xcb_reparent_window(Connection, client, Screen->root,
                            static_cast<std::int16_t>(it->X + Border),
                            static_cast<std::int16_t>(it->Y + TitleBar));
        xcb_change_save_set(Connection, XCB_SET_MODE_DELETE, client);
        const xcb_atom_t state = Atom("WM_STATE");
        SetCardinals(client, state, state, {0, XCB_NONE}); // WithdrawnState
    }
    xcb_destroy_window(Connection, it->Frame);
    Windows.erase(it);
}

void Configure(const xcb_configure_request_event_t &e)
{
    Managed *m = Find(e.window);
    if (m == nullptr || m->Client != e.window) {
        // Not managed: as asked.
        std::vector<std::uint32_t> values;
        const std::uint16_t mask = e.value_mask;
        if (mask & XCB_CONFIG_WINDOW_X)
            values.push_back(static_cast<std::uint32_t>(e.x));
        if (mask & XCB_CONFIG_WINDOW_Y)
            values.push_back(static_cast<std::uint32_t>(e.y));
        if (mask & XCB_CONFIG_WINDOW_WIDTH)
            values.push_back(e.width);
        if (mask & XCB_CONFIG_WINDOW_HEIGHT)
            values.push_back(e.height);
        if (mask & XCB_CONFIG_WINDOW_BORDER_WIDTH)
            values.push_back(e.border_width);
        if (mask & XCB_CONFIG_WINDOW_SIBLING)
            values.push_back(e.sibling);
        if (mask & XCB_CONFIG_WINDOW_STACK_MODE)
            values.push_back(e.stack_mode);
        xcb_configure_window(Connection, e.window, mask, values.data());
        return;
    }
    if (e.value_mask & XCB_CONFIG_WINDOW_WIDTH)
        m->Width = e.width;
    if (e.value_mask & XCB_CONFIG_WINDOW_HEIGHT)
        m->Height = e.height;
    if (e.value_mask & (XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y)) {
        bool placed = false, staticGravity = false;
        PlaceHints(m->Client, placed, staticGravity);
        const int x =
            (e.value_mask & XCB_CONFIG_WINDOW_X) ? e.x : (staticGravity ? m->X + Border : m->X);
        const int y =
            (e.value_mask & XCB_CONFIG_WINDOW_Y) ? e.y : (staticGravity ? m->Y + TitleBar : m->Y);
        CornerFor(*m, x, y, staticGravity);
    }
    PlaceFrame(*m);
    if ((e.value_mask & XCB_CONFIG_WINDOW_STACK_MODE) && e.stack_mode == XCB_STACK_MODE_ABOVE)
        Raise(*m);
}

void Announce()
{
    // The work area: the screen above the panel.
    const xcb_window_t root = Screen->root;
    SetCardinals(root, Atom("_NET_WORKAREA"), XCB_ATOM_CARDINAL,
                 {0, 0, Screen->width_in_pixels,
                  static_cast<std::uint32_t>(std::max(0, Screen->height_in_pixels - Panel))});
    const xcb_window_t check = xcb_generate_id(Connection);
    xcb_create_window(Connection, XCB_COPY_FROM_PARENT, check, root, -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, Screen->root_visual, 0, nullptr);
    const xcb_atom_t supporting = Atom("_NET_SUPPORTING_WM_CHECK");
    SetCardinals(root, supporting, XCB_ATOM_WINDOW, {check});
    SetCardinals(check, supporting, XCB_ATOM_WINDOW, {check});
    const std::string name = "test-window-manager";
    xcb_change_property(Connection, XCB_PROP_MODE_REPLACE, check, Atom("_NET_WM_NAME"),
                        Atom("UTF8_STRING"), 8, static_cast<std::uint32_t>(name.size()),
                        name.data());
    SetCardinals(root, Atom("_NET_SUPPORTED"), XCB_ATOM_ATOM,
                 {Atom("_NET_FRAME_EXTENTS"), Atom("_NET_WORKAREA"), supporting});
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4) {
        TitleBar = std::atoi(argv[1]);
        Border = std::atoi(argv[2]);
        Panel = std::atoi(argv[3]);
    }
    Connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(Connection) != 0) {
        std::fprintf(stderr, "window-manager: no X server\n");
        return 1;
    }
    Screen = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data;
    const std::uint32_t mask =
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    if (xcb_generic_error_t *error = xcb_request_check(
            Connection, xcb_change_window_attributes_checked(Connection, Screen->root,
                                                             XCB_CW_EVENT_MASK, &mask))) {
        std::free(error);
        std::fprintf(stderr, "window-manager: another window manager runs\n");
        return 1;
    }
    Announce();
    xcb_flush(Connection);
    // Ready: the caller waits for this line before it starts its clients.
    std::printf("ready\n");
    std::fflush(stdout);
    while (xcb_generic_event_t *event = xcb_wait_for_event(Connection)) {
        const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
        switch (event->response_type & 0x7f) {
        case XCB_MAP_REQUEST: {
            const auto *e = reinterpret_cast<xcb_map_request_event_t *>(event);
            if (const Managed *m = Find(e->window)) {
                xcb_map_window(Connection, m->Client);
                Raise(*m);
            } else {
                Manage(e->window);
            }
            break;
        }
        case XCB_CONFIGURE_REQUEST:
            Configure(*reinterpret_cast<xcb_configure_request_event_t *>(event));
            break;
        case XCB_UNMAP_NOTIFY: {
            const auto *e = reinterpret_cast<xcb_unmap_notify_event_t *>(event);
            Unmanage(e->window, false);
            break;
        }
        case XCB_DESTROY_NOTIFY:
            Unmanage(reinterpret_cast<xcb_destroy_notify_event_t *>(event)->window, true);
            break;
        default:
            break;
        }
        xcb_flush(Connection);
    }
    return 0;
}
