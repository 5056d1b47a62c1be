// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the trainer in the page, says what keeps it from starting, and keeps its files for use
// without a network. What the page does for Qt's windows is in windows.js, keyboard.js and
// pointer.js.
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

// What the page does for Qt's windows once they are there.
function attend(screen) {
    const container = () => screen.querySelector(NAMES.shadowHost)?.shadowRoot;
    const attendAll = root => {
        const style = attendWindows(root);
        attendPointer(root, style);
        attendKeyboard(root, trainer);
    };
    if (container())
        return attendAll(container());
    const waiting = new MutationObserver(() => {
        if (container()) {
            waiting.disconnect();
            attendAll(container());
        }
    });
    waiting.observe(screen, { childList: true, subtree: true });
}

(async () => {
    const laden = document.getElementById('laden');
    const stand = document.getElementById('stand');
    // The page's other scripts, which a server may lack when the folder was copied in part.
    if (typeof NAMES !== 'object' || typeof attendWindows !== 'function'
        || typeof attendKeyboard !== 'function' || typeof attendPointer !== 'function') {
        stand.textContent = 'Dem Webserver fehlen Dateien des Mathetrainers: bitte den ganzen Ordner dist/web auf den Server kopieren.';
        return;
    }
    const screen = document.getElementById(NAMES.screen);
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
    if ('serviceWorker' in navigator && window.isSecureContext)
        navigator.serviceWorker.register('sw.js').catch(error => console.warn('offline use:', error));
}
