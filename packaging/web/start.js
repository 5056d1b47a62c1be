// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the trainer in the page, and keeps its files for use without a network.
'use strict';

// The page's version, with which index.html names the program's files.
const version = new URL(document.currentScript?.src ?? location.href).search;

// The running program (Qt's module), with the functions it offers the page.
const trainer = {};

// What keeps the trainer from starting, said to whoever opened the page.
class Hindernis extends Error {}

// The program, compiled while it downloads. A server that sends it under another type than
// application/wasm still sends the same bytes: they are compiled once they are all there,
// which only takes a little longer.
async function program() {
    const response = await fetch('mathetrainer.wasm' + version);
    if (!response.ok)
        throw new Hindernis(`Der Webserver liefert die Datei mathetrainer.wasm nicht (${response.status}): bitte den ganzen Ordner dist/web auf den Server kopieren.`);
    const type = response.headers.get('Content-Type')?.split(';')[0].trim().toLowerCase();
    try {
        if (type === 'application/wasm')
            return await WebAssembly.compileStreaming(response);
        console.warn(`Der Webserver liefert mathetrainer.wasm als ${type ?? 'Datei ohne Typ'}, nicht als application/wasm: der Mathetrainer startet so etwas später.`);
        return await WebAssembly.compile(await response.arrayBuffer());
    } catch (error) {
        if (error instanceof WebAssembly.CompileError)
            throw new Hindernis('Die Datei mathetrainer.wasm auf dem Webserver ist kein lauffähiges Programm: bitte den Ordner dist/web neu auf den Server kopieren.');
        throw error;
    }
}

// What the page does for Qt's windows once they are there: names and keyboard focus.
function attend(screen) {
    const container = () => screen.querySelector('#qt-shadow-container')?.shadowRoot;
    if (container())
        return attendWindows(container());
    const waiting = new MutationObserver(() => {
        if (container()) {
            waiting.disconnect();
            attendWindows(container());
        }
    });
    waiting.observe(screen, { childList: true, subtree: true });
}

function attendWindows(root) {
    // Qt sets window titles in a face that few devices have, which left them in the browser's
    // serif; they take the device's own interface face instead, as a desktop's titles do, at
    // the size of the controls' text.
    const titles = document.createElement('style');
    titles.textContent = '.qt-window .title-bar .window-name { font: 12px system-ui, sans-serif; }';
    root.appendChild(titles);
    attendTouch(root, titles);

    // What Qt mirrors of the windows for screen readers, mended where the program cannot reach:
    const mirror = () => {
        // Qt gives a text field's accessible name ("Faktor", "Basis", "Seite a") to the page
        // as its name attribute, which screen readers do not read out; it goes to aria-label
        // as well.
        root.querySelectorAll('.qt-window-a11y-container input[name]').forEach(input => {
            if (input.getAttribute('aria-label') !== input.name)
                input.setAttribute('aria-label', input.name);
        });
        // Qt only marks a hidden control aria-hidden, where Tab still reached it (a closed
        // menu's items, the fields a task does not ask for): it is out of the keyboard's reach
        // too (inert).
        const hidden = element => element.getAttribute('aria-hidden') === 'true';
        root.querySelectorAll('.qt-window-a11y-container > [aria-hidden]').forEach(element => {
            element.inert = hidden(element);
        });
        // Qt puts a menu bar and its menus' titles side by side, so a screen reader met the
        // titles outside any menu bar. The bar owns the items shown beside it, each under an id
        // of its own (Qt's ids repeat); the closed menus' items, which Qt leaves there too, hidden,
        // are left out.
        root.querySelectorAll('.qt-window-a11y-container').forEach(container => {
            const shown = Array.from(container.children).filter(element => !hidden(element));
            const bar = shown.find(element => element.getAttribute('role') === 'menubar');
            const items = shown.filter(element => element.getAttribute('role') === 'menuitem');
            if (!bar || !items.length)
                return;
            for (const item of items) {
                if (!item.id.startsWith('menueintrag-'))
                    item.id = 'menueintrag-' + ++menuItems;
                item.removeAttribute('aria-owns');  // Qt names the bar there, not an element
            }
            const owned = items.map(item => item.id).join(' ');
            if (bar.getAttribute('aria-owns') !== owned)
                bar.setAttribute('aria-owns', owned);
        });
        // The title bar's icon and buttons are pictures without text; the title says the
        // window, and the window's own keys close it.
        root.querySelectorAll('.qt-window .title-bar img:not([alt])').forEach(image => {
            image.alt = '';
        });
    };
    let menuItems = 0;
    new MutationObserver(mirror).observe(root, {
        subtree: true, childList: true, attributes: true, attributeFilter: ['name', 'aria-hidden'],
    });
    mirror();

    // A click on the main window while an exercise window is open, or on a picture, leaves
    // the keyboard with the page instead of a window; it goes back to where it was, as on the
    // desktop, where such a click does not take the keyboard.
    let focused = null;
    root.addEventListener('focusin', () => { focused = root.activeElement; });
    document.addEventListener('pointerup', () => setTimeout(() => {
        if (document.activeElement === document.body && focused?.isConnected)
            focused.focus();
    }));

    // Qt gives the keyboard to a window's picture, an unnamed canvas, as the window opens.
    // Once "Enable Screen Reader" has been pressed, the program's focused control takes it
    // instead: by way of the canvas, a screen reader went into a new window silently, without
    // its title.
    const focusCanvas = HTMLElement.prototype.focus;
    HTMLCanvasElement.prototype.focus = function (options) {
        if (this.getRootNode() !== root || !trainer.mathetrainerFocusOnPage?.())
            focusCanvas.call(this, options);
    };

    // WebKit drops the click of a mouse on a title bar's button while the page is scrolled
    // sideways (press and release reach the button, the click never comes), which left a
    // window wider than the screen without a working close button. The release clicks it
    // then, unless the browser's own click follows at once.
    let pressed = null;
    root.addEventListener('pointerdown', event => {
        pressed = event.pointerType === 'mouse'
            ? event.target.closest?.('.title-bar .action-button') : null;
    }, true);
    root.addEventListener('pointerup', event => {
        const button = pressed;
        pressed = null;
        if (!button || event.target.closest?.('.title-bar .action-button') !== button)
            return;
        let clicked = false;
        const seen = () => { clicked = true; };
        button.addEventListener('click', seen, { capture: true, once: true });
        setTimeout(() => {
            button.removeEventListener('click', seen, { capture: true });
            if (!clicked && button.isConnected)
                button.click();
        });
    }, true);
}

// The page scrolls when a window is larger than the browser's view (common/pagescreen.cpp
// makes Qt's screen as large as the largest window), and a pupil scrolls and zooms it by touch.
function attendTouch(root, style) {
    // Qt's windows take every touch for themselves (touch-action: none). Over their contents
    // the browser pans and zooms instead; taps still reach Qt, and title bars still move windows.
    style.textContent += ' .qt-screen div:not(.title-bar, .resize-outline) { touch-action: pan-x pan-y pinch-zoom; }';
    // A touch that the browser takes over for panning is cancelled, which Qt 6.8 leaves
    // unhandled: it would keep that finger down and take no further tap. The touch ends off
    // every window instead, so that nothing it went down on is pressed.
    root.addEventListener('pointercancel', event => {
        if (event.pointerType !== 'touch' || !event.isTrusted)
            return;
        event.stopImmediatePropagation();
        event.target.dispatchEvent(new PointerEvent('pointerup', {
            pointerId: event.pointerId, pointerType: 'touch', isPrimary: event.isPrimary,
            clientX: -1e5, clientY: -1e5, bubbles: true, composed: true,
        }));
    }, true);

    // Qt types through one page input, which it puts where the field was when last tapped,
    // and focuses before it moves it, which scrolled the page there. It lies on Qt's screen,
    // which clips it: left where a window was before it was placed, it made the page wider. It
    // is focused without scrolling; when an on-screen keyboard then shrinks the visible part
    // of the page, the field is brought into view (or the field's own element, which has the
    // keyboard once "Enable Screen Reader" has been pressed).
    const input = Array.from(document.body.children).find(e => 'data-qinputcontext' in e);
    if (!input)
        return console.warn('Qt\'s text input was not found: the page may scroll when typing.');
    document.getElementById('screen').appendChild(input);
    // Once "Enable Screen Reader" has been pressed, the program puts the keyboard on its
    // focused control's own element instead, which a screen reader names (common/platform.cpp).
    input.focus = options => {
        if (!trainer.mathetrainerFocusOnPage?.())
            HTMLElement.prototype.focus.call(input, { ...options, preventScroll: true });
    };
    window.visualViewport?.addEventListener('resize', () => {
        const field = document.activeElement === input ? input : root.activeElement;
        if (field?.matches('input'))
            field.scrollIntoView({ block: 'nearest', inline: 'nearest' });
    });
}

(async () => {
    const laden = document.getElementById('laden');
    const stand = document.getElementById('stand');
    const screen = document.getElementById('screen');
    screen.style.display = 'none';
    try {
        if (location.protocol === 'file:')
            throw new Hindernis('Der Mathetrainer wurde als Datei geöffnet: er startet nur, wenn ein Webserver ihn liefert (eine Adresse mit https:// oder http://localhost).');
        if (typeof WebAssembly !== 'object')
            throw new Hindernis('Dieser Browser führt kein WebAssembly aus, das der Mathetrainer braucht: bitte einen aktuellen Browser verwenden oder WebAssembly einschalten (auf iPad und iPhone schaltet der Blockierungsmodus es aus).');
        await qtLoad(Object.assign(trainer, {
            qt: {
                containerElements: [screen],
                entryFunction: window.mathetrainer_entry,
                module: program(),
                onLoaded: () => {
                    laden.style.display = 'none';
                    screen.style.display = 'block';
                    attend(screen);
                    keepOffline();
                },
                onExit: () => {
                    stand.textContent = 'Der Mathetrainer wurde beendet. Laden Sie die Seite neu, um ihn wieder zu starten.';
                    screen.style.display = 'none';
                    laden.style.display = 'flex';
                },
            },
        }));
    } catch (error) {
        if (error instanceof Hindernis) {
            stand.textContent = error.message;
            return;
        }
        console.error(error);
        stand.textContent = 'Der Mathetrainer konnte nicht starten: ' + error;
    }
})();

// Keeps the page's files for use without a network, once the program is there: the service
// worker then takes the program's files from the browser's cache instead of downloading them
// again while the page is still downloading them for its first start.
function keepOffline() {
    if ('serviceWorker' in navigator && window.isSecureContext && location.protocol !== 'file:')
        navigator.serviceWorker.register('sw.js').catch(error => console.warn('offline use:', error));
}
