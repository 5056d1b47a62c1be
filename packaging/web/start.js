// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the trainer in the page, and keeps its files for use without a network.
'use strict';

(async () => {
    const laden = document.getElementById('laden');
    const stand = document.getElementById('stand');
    const screen = document.getElementById('screen');
    screen.style.display = 'none';
    try {
        await qtLoad({
            qt: {
                containerElements: [screen],
                entryFunction: window.mathetrainer_entry,
                onLoaded: () => {
                    laden.style.display = 'none';
                    screen.style.display = 'block';
                },
                onExit: () => {
                    stand.textContent = 'Der Mathetrainer wurde beendet. Laden Sie die Seite neu, um ihn wieder zu starten.';
                    screen.style.display = 'none';
                    laden.style.display = 'flex';
                },
            },
        });
    } catch (error) {
        console.error(error);
        stand.textContent = 'Der Mathetrainer konnte nicht starten: ' + error;
    }
})();

if ('serviceWorker' in navigator && window.isSecureContext) {
    navigator.serviceWorker.register('sw.js').catch(error => console.warn('offline use:', error));
}
