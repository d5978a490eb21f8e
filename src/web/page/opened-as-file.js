// A classic script after the module's glue, since a browser loads no modules into a page opened
// as a file: such a page loads no WebAssembly either, so it says how it is meant to be opened,
// and shows nothing that would look as if it worked.
(function () {
  "use strict";
  if (location.protocol !== "file:")
    return;
  document.getElementById("Desk").hidden = true;
  document.getElementById("NotServed").hidden = false;
})();
