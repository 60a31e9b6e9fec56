import js from "@eslint/js";
import globals from "globals";

// Paths are from the top of the project, where tools/lint runs this.
export default [
  js.configs.recommended,
  { files: ["hosts/web/page/**/*.js"], languageOptions: { globals: globals.browser } },
  {
    files: ["tests/web/**/*.mjs", "tools/**/*.mjs"],
    languageOptions: { globals: globals.node },
  },
  {
    // The tests and the probe hand functions to the page, which runs them among its own globals
    // and the probe's.
    files: ["tests/web/**/*.mjs", "tools/browser/**/*.mjs"],
    languageOptions: { globals: { ...globals.browser, probe: "readonly", scheduler: "readonly" } },
  },
];
