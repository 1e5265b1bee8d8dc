#!/usr/bin/env python3
"""The layer check catches an include that points up or sideways, and SDL
where it does not belong, naming the file, the line and the rule."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "check_layers.py"


class CheckLayersTest(unittest.TestCase):
    def run_on(self, files):
        with tempfile.TemporaryDirectory(prefix="casefile-layers-") as root:
            src = Path(root) / "src"
            for name, text in files.items():
                (src / name).parent.mkdir(parents=True, exist_ok=True)
                (src / name).write_text(text)
            result = subprocess.run([sys.executable, str(SCRIPT), str(src)], capture_output=True, text=True)
            return result.returncode, result.stdout

    HEADERS = {
        "app/GameMain.h": "#pragma once\n",
        "content/GameConfig.h": "#pragma once\n",
        "cases/Level.h": "#pragma once\n",
        "menus/MainPanel.h": "#pragma once\n",
        "station/Station.h": "#pragma once\n",
        "minigames/common/MinigameKind.h": "#pragma once\n",
        "minigames/choice/ChoiceKind.h": '#pragma once\n#include "minigames/common/MinigameKind.h"\n',
        "minigames/scan/ScanKind.h": "#pragma once\n",
        "desktop/DesktopRuntime.h": "#pragma once\n",
        "services/core/Promise.h": "#pragma once\n",
        "engine/core/Math.h": "#pragma once\n",
        "engine/render/Sprite.h": "#pragma once\n",
        "engine/core/Window.cpp": '#include <SDL.h>\n#include "engine/core/Math.h"\n',
        "main.cpp": '#include "app/GameMain.h"\n#include "desktop/DesktopRuntime.h"\n',
    }

    def test_layers_that_respect_the_order_pass(self):
        code, out = self.run_on(dict(self.HEADERS, **{
            "cases/Level.cpp": '#include "cases/Level.h"\n#include "content/GameConfig.h"\n',
            "minigames/scan/ScanKind.cpp": '#include "minigames/scan/ScanKind.h"\n'
                                          '#include "minigames/common/MinigameKind.h"\n#include "cases/Level.h"\n',
        }))
        self.assertEqual(code, 0, out)

    def test_each_broken_rule_is_named_with_file_and_line(self):
        cases = [
            ("engine/render/Sprite.cpp", '#include "engine/render/Sprite.h"\n#include "app/GameMain.h"\n',
             "src/engine/render/Sprite.cpp:2", "engine/render, assets and ui use"),
            ("engine/core/Time.cpp", '#include "engine/render/Sprite.h"\n', "src/engine/core/Time.cpp:1",
             "engine/core uses util and platform only"),
            ("services/core/Promise.cpp", '#include "engine/core/Math.h"\n', "src/services/core/Promise.cpp:1",
             "never the engine"),
            ("desktop/Runtime.cpp", '\n#include "content/GameConfig.h"\n', "src/desktop/Runtime.cpp:2",
             "never the game"),
            ("content/GameAssets.h", '#include "cases/Level.h"\n', "src/content/GameAssets.h:1",
             "only use the ones below them"),
            ("menus/Panel.cpp", '#include "station/Station.h"\n', "src/menus/Panel.cpp:1",
             "only use the ones below them"),
            ("minigames/common/Helper.h", '#include "minigames/scan/ScanKind.h"\n',
             "src/minigames/common/Helper.h:1", "only use the ones below them"),
            ("minigames/scan/ScanManager.cpp", '#include "minigames/choice/ChoiceKind.h"\n',
             "src/minigames/scan/ScanManager.cpp:1", "never another kind"),
            ("engine/render/Texture.h", "#include <SDL.h>\n", "src/engine/render/Texture.h:1",
             "SDL headers only in .cpp files"),
            ("app/Window.cpp", "#include <SDL2/SDL_image.h>\n", "src/app/Window.cpp:1",
             "SDL headers only in .cpp files"),
        ]
        for name, text, where, rule in cases:
            with self.subTest(name=name):
                code, out = self.run_on(dict(self.HEADERS, **{name: text}))
                self.assertEqual(code, 1, out)
                self.assertIn(where, out)
                self.assertIn(rule, out)


if __name__ == "__main__":
    unittest.main()
