"use strict";
// Game controllers, through the Gamepad API. The browser tells when a controller comes and goes but
// not when its buttons move, so their state is read every frame's time: only while a controller is
// connected and the page is shown. Only what changed is queued, by the browser's own indexes; the
// program maps them as the desktop maps its controllers.

const CrumbletGamepads = (() => {
    const readEveryMs = 16;
    // A stick's quiver under 2 % of its way is no change, so a stick at rest wakes nothing.
    const quiver = 20; // thousandths
    const told = new Map(); // the browser's index -> { buttons, axes } as last queued
    let tell = null;
    let reader = 0;

    function read() {
        const pads = navigator.getGamepads();
        for (const [index, was] of told) {
            const pad = pads[index];
            if (!pad)
                continue; // its going comes as an event
            const standard = pad.mapping === "standard" ? 1 : 0;
            pad.buttons.forEach((button, i) => {
                if (button.pressed !== (was.buttons[i] ?? false)) {
                    was.buttons[i] = button.pressed;
                    tell("GamepadButton", [index, i, button.pressed ? 1 : 0, standard]);
                }
            });
            pad.axes.forEach((value, i) => {
                const at = Math.round(value * 1000);
                if (Math.abs(at - (was.axes[i] ?? 0)) >= quiver) {
                    was.axes[i] = at;
                    tell("GamepadAxis", [index, i, at]);
                }
            });
        }
    }
    function watch() {
        const wanted = told.size > 0 && !document.hidden;
        if (wanted && !reader) {
            reader = setInterval(read, readEveryMs);
            read();
        } else if (!wanted && reader) {
            clearInterval(reader);
            reader = 0;
        }
    }
    function connected(pad) {
        if (!told.has(pad.index))
            told.set(pad.index, { buttons: [], axes: [] });
        watch();
    }
    // queue(kind name, numbers) hands what changed to the page's queue.
    function listen(queue) {
        if (!navigator.getGamepads)
            return; // no controllers outside a secure context
        tell = queue;
        window.addEventListener("gamepadconnected", e => connected(e.gamepad));
        window.addEventListener("gamepaddisconnected", e => {
            if (told.delete(e.gamepad.index))
                tell("GamepadGone", [e.gamepad.index]); // whatever it held is let go
            watch();
        });
        document.addEventListener("visibilitychange", watch);
        // Connected before the page listened.
        for (const pad of navigator.getGamepads())
            if (pad)
                connected(pad);
    }
    return { listen };
})();
