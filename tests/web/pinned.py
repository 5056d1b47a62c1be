# SPDX-License-Identifier: GPL-3.0-or-later
"""npm packages that the browser checks and benchmarks use, pinned with their package-lock.json
(integrity hashes included) and installed once with npm ci into the user's cache, outside the
checkout; a changed lock file installs afresh beside the old one."""

import hashlib
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

CHECKOUT = pathlib.Path(__file__).resolve().parent.parent.parent


class InstallFailed(Exception):
    """npm could not install the pinned packages; npm's own messages came before."""


def install(pinned, what):
    """The folder whose node_modules holds what the lock file in pinned (a folder with
    package.json and package-lock.json) names, installed once; what names it in messages.
    Raises InstallFailed when npm fails."""
    if shutil.which("npm") is None:
        subprocess.run([str(CHECKOUT / "tools/install-packages.sh"), "nodejs", "npm"], check=True)
    pinned = pathlib.Path(pinned)
    lock = (pinned / "package-lock.json").read_bytes()
    cache = pathlib.Path(os.environ.get("XDG_CACHE_HOME", pathlib.Path.home() / ".cache"))
    folder = cache / "mathetrainer" / f"{pinned.name}-{hashlib.sha256(lock).hexdigest()[:16]}"
    done = folder / "node_modules/.package-lock.json"
    if not done.is_file():
        folder.parent.mkdir(parents=True, exist_ok=True)
        # Installed beside it and renamed when complete: a run that stops halfway leaves no
        # folder that a later one would take for a finished install.
        partial = pathlib.Path(tempfile.mkdtemp(prefix=f".partial-{pinned.name}-",
                                                dir=folder.parent))
        try:
            for name in ("package.json", "package-lock.json"):
                shutil.copy(pinned / name, partial / name)
            print(f"== Installing {what} with npm ci (once)", file=sys.stderr)
            npm = subprocess.run(["npm", "ci", "--no-audit", "--no-fund", "--loglevel=error"],
                                 cwd=partial, stdout=sys.stderr)
            if npm.returncode != 0:
                raise InstallFailed(f"npm ci could not install {what} (exit status "
                                    f"{npm.returncode}; npm's messages are above)")
            shutil.rmtree(folder, ignore_errors=True)
            partial.rename(folder)
        finally:
            shutil.rmtree(partial, ignore_errors=True)
    return folder
