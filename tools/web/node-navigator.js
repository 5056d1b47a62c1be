// SPDX-License-Identifier: GPL-3.0-or-later
// What a browser's navigator tells QtCore, for the tests that run under node.
if (typeof globalThis.navigator === 'undefined')
    globalThis.navigator = { hardwareConcurrency: 1, userAgent: 'node', language: 'de-DE', languages: ['de-DE'] };
