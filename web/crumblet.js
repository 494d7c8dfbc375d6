"use strict";
// The page around the program: it decodes the pictures, fetches the files beside the page, reads
// the English texts, and queues what the player does. It never calls into the program: the program
// takes the queue in its own wait (CrumbletPage.wait, the one sleep it has in flight).

const CrumbletPage = (() => {
    const kind = { KeyDown: 1, KeyUp: 2, FocusLost: 3, FocusBack: 4, PadDown: 5, PadUp: 6, Wheel: 7,
                   Pointer: 8, BoxAnswer: 9, Click: 10, GamepadButton: 11, GamepadAxis: 12, GamepadGone: 13 };
    const pictureNames = ["p1", "p2", "p3", "p4", "p1r", "p2r", "p3r", "bread", "pan2", "it1", "it2", "it3",
                          "it4", "it5", "it6", "it7", "it8", "nili", "bigami", "saku"];
    const queue = [];
    const pictures = new Map();
    const files = new Map(); // name -> 1 read, 0 missing, -1 unreadable
    const translations = new Map(); // context + "\u0000" + source -> English
    let wake = null;
    let wakeTimer = 0;
    const field = document.getElementById("field");
    const context = field.getContext("2d", { alpha: false }); // opaque: nothing to blend behind it

    function push(k, numbers, text) {
        queue.push({ kind: k, numbers: numbers || [], text: text || "" });
        if (wake) {
            const w = wake;
            wake = null;
            clearTimeout(wakeTimer);
            w();
        }
    }

    // --- What the program calls ---
    function wait(ms) {
        if (queue.length)
            return Promise.resolve();
        return new Promise(resolve => {
            wake = resolve;
            if (ms >= 0)
                wakeTimer = setTimeout(() => { wake = null; resolve(); }, ms);
        });
    }
    function next() { return queue.shift(); }

    // The program's frame, seen where it lies in the program's memory: only the changed rectangles
    // are copied to the canvas. Seen anew when the memory has grown (its buffer is then another).
    let frame = null;
    function present(buffer, at, width, height, rects) {
        if (!frame || frame.data.buffer !== buffer || frame.data.byteOffset !== at)
            frame = new ImageData(new Uint8ClampedArray(buffer, at, width * height * 4), width, height);
        for (let i = 0; i < rects.length; i += 4)
            context.putImageData(frame, 0, 0, rects[i], rects[i + 1], rects[i + 2], rects[i + 3]);
    }

    function translation(contextName, source) { return translations.get(contextName + "\u0000" + source); }
    let english = false;
    function shown(contextName, source) {
        return english ? (translation(contextName, source) ?? source) : source;
    }

    // --- Boxes ---
    const boxes = []; // open, the newest last: only it answers
    let nextBox = 1;
    function openBox(boxKind, error, caption, text, maxLength) {
        const id = nextBox++;
        const dialog = document.createElement("dialog");
        dialog.className = "box " + boxKind + (error ? " error" : "");
        dialog.setAttribute("aria-label", caption);
        const title = document.createElement("h2");
        title.textContent = caption;
        const message = document.createElement("p");
        message.textContent = text;
        dialog.append(title, message);
        let input = null;
        if (boxKind === "input") {
            input = document.createElement("input");
            input.type = "text";
            if (maxLength > 0)
                input.maxLength = maxLength;
            input.setAttribute("aria-label", text);
            dialog.append(input);
        }
        const buttons = document.createElement("div");
        const ok = document.createElement("button");
        ok.textContent = "OK";
        buttons.append(ok);
        if (input) {
            const cancel = document.createElement("button");
            cancel.textContent = shown("Boxes", "キャンセル");
            cancel.addEventListener("click", () => answer(box, false));
            buttons.append(cancel);
        }
        dialog.append(buttons);
        // A replayed box shows what the game showed and answers nothing.
        const replayed = maxLength < 0;
        for (const control of dialog.querySelectorAll("button, input"))
            control.disabled = replayed;
        const box = { id, dialog, input, pressed: new Set(), answered: replayed };
        ok.addEventListener("click", () => answer(box, true));
        dialog.addEventListener("cancel", e => e.preventDefault()); // Escape is taken below
        document.body.append(dialog);
        boxes.push(box);
        dialog.showModal();
        if (!replayed)
            (input || ok).focus();
        return id;
    }
    function answer(box, accepted) {
        if (box.answered || boxes[boxes.length - 1] !== box)
            return;
        box.answered = true;
        // A message box has only OK: closing it counts as OK.
        push(kind.BoxAnswer, [box.id, box.input ? (accepted ? 1 : 0) : 1], box.input ? box.input.value : "");
    }
    function closeBox(id) {
        const at = boxes.findIndex(b => b.id === id);
        if (at < 0)
            return;
        const [box] = boxes.splice(at, 1);
        box.dialog.close();
        box.dialog.remove();
        field.focus();
    }
    // A box answers only keys pressed while it is shown: a key held into it does nothing.
    function boxKey(e, down) {
        const box = boxes[boxes.length - 1];
        if (down) {
            if (!e.repeat)
                box.pressed.add(e.code);
            if (!box.pressed.has(e.code))
                return e.preventDefault();
            if (e.code === "Enter" || e.code === "NumpadEnter") {
                e.preventDefault();
                if (!e.repeat)
                    answer(box, true);
            } else if (e.code === "Escape") {
                e.preventDefault();
                answer(box, false);
            } else if (e.code === "Space" && !box.input) {
                e.preventDefault();
            }
            return;
        }
        const wasPressed = box.pressed.delete(e.code);
        if (e.code === "Space" && !box.input) {
            e.preventDefault();
            if (wasPressed && document.activeElement && document.activeElement.tagName === "BUTTON")
                answer(box, document.activeElement.textContent === "OK");
        }
    }

    // --- Input ---
    const keyIds = new Map();
    function keyId(code) {
        if (!keyIds.has(code))
            keyIds.set(code, keyIds.size + 1);
        return keyIds.get(code);
    }
    const gameKey = /^(Arrow|Numpad)|^Space$/;
    function key(e, down) {
        if (boxes.length)
            boxKey(e, down);
        else if (gameKey.test(e.code))
            e.preventDefault(); // the page never scrolls
        push(down ? kind.KeyDown : kind.KeyUp, [keyId(e.code), e.repeat ? 1 : 0], e.code);
    }
    function listen() {
        // First, so that a page shown again reads its controllers before its focus comes back: a
        // button let go while it was hidden is not pressed again for a moment.
        CrumbletGamepads.listen((what, numbers) => push(kind[what], numbers));
        window.addEventListener("keydown", e => key(e, true), true);
        window.addEventListener("keyup", e => key(e, false), true);
        window.addEventListener("blur", () => push(kind.FocusLost));
        window.addEventListener("focus", () => push(kind.FocusBack));
        document.addEventListener("visibilitychange",
                                  () => push(document.hidden ? kind.FocusLost : kind.FocusBack));
        window.addEventListener("pointermove", e => {
            const r = field.getBoundingClientRect();
            push(kind.Pointer, [Math.floor((e.clientX - r.left) * field.width / r.width),
                                Math.floor((e.clientY - r.top) * field.height / r.height)]);
        });
        field.addEventListener("wheel", e => {
            e.preventDefault();
            if (e.deltaY !== 0)
                push(kind.Wheel, [e.deltaY < 0 ? 1 : -1]);
        }, { passive: false });
        for (const button of document.querySelectorAll("#Panel1 button")) {
            const index = Number(button.dataset.pad);
            button.addEventListener("pointerdown", e => {
                e.preventDefault();
                if (button.disabled || document.querySelector("#Panel1 button.down"))
                    return; // one press at a time, none on a button the rules disabled
                button.setPointerCapture(e.pointerId);
                button.primary = e.button === 0;
                button.classList.add("down");
                push(kind.PadDown, [index]);
            });
            const up = e => {
                if (!button.classList.contains("down"))
                    return;
                button.classList.remove("down");
                const r = button.getBoundingClientRect();
                const over = button.primary && e.clientX >= r.left && e.clientX < r.right && e.clientY >= r.top &&
                             e.clientY < r.bottom;
                push(kind.PadUp, [index, over ? 1 : 0]);
            };
            button.addEventListener("pointerup", up);
            button.addEventListener("pointercancel", up);
            button.addEventListener("contextmenu", e => e.preventDefault());
        }
        document.getElementById("open-recording").addEventListener("change", e => {
            if (e.target.files.length)
                openRecording(e.target.files[0]);
        });
        window.addEventListener("dragover", e => e.preventDefault());
        window.addEventListener("drop", e => {
            e.preventDefault();
            if (e.dataTransfer.files.length)
                openRecording(e.dataTransfer.files[0]);
        });
        for (const picture of document.querySelectorAll("[data-click]"))
            picture.addEventListener("click", e => {
                if (picture.type === "radio")
                    e.preventDefault(); // checked as the rules select it
                if (!picture.classList.contains("disabled") && !picture.disabled)
                    push(kind.Click, [], picture.dataset.click);
            });
    }

    // --- The windows' parts ---
    function showText(id, text) { document.getElementById(id).textContent = text; }
    function showGauge(id, position, maximum) {
        const gauge = document.getElementById(id);
        gauge.max = maximum;
        gauge.value = position;
    }
    function showItem(id, enabled, description) {
        const picture = document.getElementById(id);
        picture.classList.toggle("disabled", !enabled);
        if (description)
            picture.title = description;
    }
    function showWindow(id, visible) {
        document.getElementById(id).hidden = !visible;
        if (places.has(id))
            layout();
    }
    function enable(id, enabled) {
        const element = document.getElementById(id);
        element.disabled = !enabled;
        for (const control of element.querySelectorAll("button, input"))
            control.disabled = !enabled;
    }
    function check(id) { document.getElementById(id).checked = true; }

    // --- Recordings, kept in the browser's storage ---
    // The program writes the game's recording on its own file system; the page copies it into
    // IndexedDB as it grows (every few seconds, and when the page is hidden or left), lists what is
    // kept and offers each for download. Storage refused: said, and the game plays on.
    const kept = new Map(); // name -> bytes, as stored
    let database = null;
    let recording = null; // { path, name }
    let storageError = "";
    function refused(error) {
        storageError = error && error.name || String(error);
        sayRefused();
    }
    function sayRefused() {
        if (storageError)
            say(shown("Page", OwnTexts.storageRefused).replace("%1", storageError));
    }
    function request(r) {
        return new Promise((resolve, reject) => {
            r.onsuccess = () => resolve(r.result);
            r.onerror = () => reject(r.error);
        });
    }
    async function openStorage() {
        try {
            const opening = indexedDB.open("crumblet", 1);
            opening.onupgradeneeded = () => opening.result.createObjectStore("recordings", { keyPath: "name" });
            database = await request(opening);
            const all = await request(database.transaction("recordings").objectStore("recordings").getAll());
            for (const r of all)
                kept.set(r.name, r.data.byteLength);
        } catch (error) {
            database = null;
            refused(error);
        }
    }
    function store(mode) { return database.transaction("recordings", mode).objectStore("recordings"); }
    let keeping = 0; // a keep due, once a second at most while the game writes
    function grew() {
        if (!keeping)
            keeping = setTimeout(keep, 1000);
    }
    async function keep() {
        clearTimeout(keeping);
        keeping = 0;
        if (!database || !recording)
            return;
        try {
            const data = Module.FS.readFile(recording.path);
            if (kept.get(recording.name) === data.byteLength)
                return;
            await request(store("readwrite").put({ name: recording.name, data }));
            const listed = kept.has(recording.name);
            kept.set(recording.name, data.byteLength);
            if (!listed)
                listRecordings();
        } catch (error) {
            refused(error);
        }
    }
    function forget(name) {
        kept.delete(name);
        if (database)
            request(store("readwrite").delete(name)).catch(refused);
        listRecordings();
    }
    function listRecordings() {
        const list = document.getElementById("recording-list");
        list.replaceChildren();
        for (const name of [...kept.keys()].sort().reverse()) {
            const item = document.createElement("li");
            const link = document.createElement("a");
            link.href = "#";
            link.textContent = name;
            link.addEventListener("click", async e => {
                e.preventDefault();
                await keep();
                const saved = await request(store("readonly").get(name));
                const a = document.createElement("a");
                a.href = URL.createObjectURL(new Blob([saved.data], { type: "text/plain" }));
                a.download = name;
                a.click();
                setTimeout(() => URL.revokeObjectURL(a.href), 60000);
            });
            item.append(link);
            list.append(item);
        }
    }
    function record(path, name) {
        recording = { path, name };
        document.addEventListener("visibilitychange", () => { if (document.hidden) keep(); });
        window.addEventListener("pagehide", keep);
    }
    function recordings() { return [...kept].map(([name, bytes]) => name + "\t" + bytes + "\n").join(""); }

    // --- A recording opened or dropped on the page: replayed by the program on the next load ---
    const openedKey = "crumblet-opened-recording";
    async function openRecording(file) {
        const bytes = new Uint8Array(await file.arrayBuffer());
        let latin1 = "";
        for (let i = 0; i < bytes.length; i += 8192)
            latin1 += String.fromCharCode(...bytes.subarray(i, i + 8192));
        await keep();
        try {
            sessionStorage.setItem(openedKey, JSON.stringify({ name: file.name.replace(/[\/]/g, "_"), latin1 }));
        } catch (error) { // too large for the page's session storage, or none there
            say(shown("Page", OwnTexts.notOpened).replace("%1", file.name).replace("%2", error.name || String(error)));
            return;
        }
        location.reload();
    }
    function takeOpenedRecording() {
        const opened = sessionStorage.getItem(openedKey);
        if (opened === null)
            return;
        sessionStorage.removeItem(openedKey);
        const { name, latin1 } = JSON.parse(opened);
        const bytes = Uint8Array.from(latin1, c => c.charCodeAt(0));
        Module.preRun.push(() => {
            Module.FS.mkdir("/opened");
            Module.FS.writeFile("/opened/" + name, bytes);
        });
    }
    function say(lines) { document.getElementById("notice").textContent = lines; }

    // --- Before the program starts ---
    async function decode(url) {
        const response = await fetch(url);
        if (!response.ok)
            return { state: 0 };
        try {
            const bitmap = await createImageBitmap(await response.blob(),
                                                   { colorSpaceConversion: "none", premultiplyAlpha: "none" });
            const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
            const c = canvas.getContext("2d");
            c.drawImage(bitmap, 0, 0);
            return { state: 1, picture: { width: bitmap.width, height: bitmap.height,
                                          data: c.getImageData(0, 0, bitmap.width, bitmap.height).data } };
        } catch (error) {
            return { state: -1 };
        }
    }
    // The windows' pictures as the desktop draws them: black is see-through.
    async function maskBlack(img) {
        const load = await decode(img.getAttribute("src"));
        if (!load.picture)
            return;
        const { width, height, data } = load.picture;
        const image = new ImageData(new Uint8ClampedArray(data), width, height);
        for (let i = 0; i < image.data.length; i += 4)
            if (!(image.data[i] | image.data[i + 1] | image.data[i + 2]))
                image.data[i + 3] = 0;
        const canvas = document.createElement("canvas");
        [canvas.width, canvas.height] = [width, height];
        canvas.getContext("2d").putImageData(image, 0, 0);
        img.src = canvas.toDataURL();
    }
    async function readTranslations() {
        const response = await fetch("translation/crumblet_en.ts");
        const xml = new DOMParser().parseFromString(await response.text(), "application/xml");
        for (const c of xml.querySelectorAll("context")) {
            const name = c.querySelector("name").textContent;
            for (const m of c.querySelectorAll("message"))
                translations.set(name + "\u0000" + m.querySelector("source").textContent,
                                 m.querySelector("translation").textContent);
        }
    }
    function translatePage(language) {
        english = language === "en";
        document.documentElement.lang = language;
        showText("recordings-heading", shown("Page", OwnTexts.recordings));
        showText("open-recording-label", shown("Page", OwnTexts.replay));
        sayRefused();
        for (const element of document.querySelectorAll("[data-tr]")) {
            if (element.dataset.name)
                element.setAttribute("aria-label", shown(element.dataset.tr, element.dataset.name));
            if (element.dataset.text)
                element.textContent = shown(element.dataset.tr, element.dataset.text);
        }
    }
    // Where each window goes, from the field's top-left corner: the field itself, the windows the
    // program places as the desktop does, the recordings under the status window and the shop right
    // of the field, where it hides nothing. The whole is scaled to the viewport.
    const places = new Map([["game", [0, 0]]]);
    const gap = 8;
    function place(id, x, y) {
        places.set(id, [x, y]);
        layout();
    }
    function layout() {
        const status = places.get("status");
        if (status) {
            const element = document.getElementById("status");
            const top = status[1] + element.offsetHeight + gap;
            places.set("recordings", [status[0], top]);
            document.getElementById("recordings").style.height = Math.max(field.height - top, 120) + "px";
        }
        places.set("shop", [field.width + gap, 0]);
        let [left, top, right, bottom] = [Infinity, Infinity, -Infinity, -Infinity];
        for (const [id, [x, y]] of places) {
            const element = document.getElementById(id);
            element.style.left = x + "px";
            element.style.top = y + "px";
            if (getComputedStyle(element).display === "none")
                continue;
            [left, top] = [Math.min(left, x), Math.min(top, y)];
            [right, bottom] = [Math.max(right, x + element.offsetWidth), Math.max(bottom, y + element.offsetHeight)];
        }
        const [width, height] = [right - left + 2 * gap, bottom - top + 2 * gap];
        const scale = Math.min(window.innerWidth / width, window.innerHeight / height);
        const page = document.getElementById("page");
        page.style.width = width + "px";
        page.style.height = height + "px";
        page.style.transform = `translate(${(window.innerWidth - width * scale) / 2}px, 0) scale(${scale}) ` +
                               `translate(${gap - left}px, ${gap - top}px)`;
    }
    async function start() {
        const loads = pictureNames.map(async name => {
            const load = await decode("pictures/" + name + ".png");
            if (load.picture)
                pictures.set(name, load.picture);
        });
        loads.push((async () => {
            const load = await decode("bimg.bmp");
            files.set("bimg.bmp", load.state);
            if (load.picture)
                pictures.set("bimg.bmp", load.picture);
        })());
        // A marker file beside the page starts demonstration mode, as beside the desktop program.
        loads.push(fetch("admin.key", { method: "HEAD" }).then(r => files.set("admin.key", r.ok ? 1 : 0),
                                                               () => files.set("admin.key", 0)));
        loads.push(readTranslations());
        for (const img of document.querySelectorAll("#status img, #splash img"))
            loads.push(maskBlack(img));
        loads.push(openStorage());
        await Promise.all(loads);
        listen();
        listRecordings();
        takeOpenedRecording();
        layout();
        window.addEventListener("resize", layout);
        field.focus();
        const program = document.createElement("script");
        program.src = "crumblet-web.js";
        document.body.append(program);
    }

    return { wait, next, present, translation,
             picture: name => pictures.get(name), fileState: name => files.get(name) ?? 0,
             openBox, closeBox, showText, showGauge, showItem, showWindow, place, enable, check, recordings, record, grew,
             forget, say, useLanguage: translatePage, start };
})();

var Module = {
    preRun: [],
    print: text => console.log(text),
    printErr: text => console.error(text),
};
CrumbletPage.start();
