// Run in the page, in every engine: each scenario played, then the
// laboratory's operations, and at every step the line that the page
// lights, as window.schedario.riga() gives it and as the code panel shows
// it, and whether the lit line is in view inside the panel and in the
// page, below the table where it sticks at the top of a narrow page. The
// panel is brought into view once for each scenario and operation, as a
// learner scrolls to it: no step scrolls the page. The
// harness compares each with the project's files. A frame passes after
// each click in the laboratory, as between a learner's clicks: Firefox ESR
// 140 settles the page's scroll after a redraw only then.
(async () => {
  const $ = (id) => document.getElementById(id);
  const esiti = [];
  function leggi(caso, indice, tipo, pannello) {
    const accesi = [...$(pannello).querySelectorAll("[aria-current]")];
    const acceso = accesi[0];
    const c = $(pannello).getBoundingClientRect();
    const r = acceso ? acceso.getBoundingClientRect() : null;
    const tabella = $(pannello === "sorgente" ? "sezione-tabella" : "lab-sezione-tabella").getBoundingClientRect();
    const alto = matchMedia("(max-width: 760px)").matches ? tabella.bottom : 0;
    esiti.push({
      caso, indice, tipo, riga: window.schedario.riga(), accesi: accesi.length,
      testo: acceso ? acceso.textContent : null, numero: acceso ? acceso.value : null,
      dove: acceso ? $(pannello).querySelector(".dove").textContent : null,
      inVista: r !== null && r.top >= c.top && r.bottom <= c.bottom,
      inPagina: r !== null && r.top >= alto - 1 && r.bottom <= innerHeight + 1,
    });
  }
  $("vista-dialogo").click();
  for (const b of $("scenari").children) {
    b.click();
    const n = window.schedario.passo().totale;
    $("primo").click();
    $("sorgente").scrollIntoView({ block: "nearest" });
    for (let i = 0; i < n; i++) {
      leggi(b.dataset.caso, i, window.schedario.passi()[i].tipo, "sorgente");
      $("avanti").click();
    }
  }
  $("vista-laboratorio").click();
  const scegli = (id, valore) => {
    $(id).value = valore;
    $(id).dispatchEvent(new Event("change"));
  };
  const unFrame = () => new Promise((fatto) => requestAnimationFrame(() => setTimeout(fatto, 0)));
  const opera = async (caso, ops) => {
    for (const [op, nome] of ops) {
      $("lab-nome").value = nome;
      $("lab-" + op).click();
      $("lab-primo").click();
      $("lab-sorgente").scrollIntoView({ block: "nearest" });
      for (let i = 0; ; i++) {
        await unFrame();
        leggi(caso + " " + op + " " + nome, i, null, "lab-sorgente");
        if ($("lab-avanti").disabled) break;
        $("lab-avanti").click();
      }
    }
  };
  await opera("lab", [["ins", "Rossi"], ["ins", "Sorsi"], ["ins", "Rossi"], ["cerca", "Sorsi"], ["cerca", "Verdi"],
    ["canc", "Rossi"], ["canc", "Rossi"], ["svuota", ""]]);
  // Open addressing: the anagrams share their first probe, and a walk
  // meets a tombstone, a record and an empty slot; then one slot, taken,
  // leaves no room.
  scegli("lab-metodo", "lineare");
  await opera("lab lineare", [["ins", "Rossi"], ["ins", "Sorsi"], ["canc", "Rossi"], ["cerca", "Sorsi"], ["ins", "Rosis"],
    ["ins", "Sorsi"], ["cerca", "Verdi"], ["canc", "Verdi"], ["svuota", ""]]);
  scegli("lab-celle", "1");
  await opera("lab lineare 1", [["ins", "Rossi"], ["ins", "Verdi"]]);
  scegli("lab-celle", "10");
  scegli("lab-metodo", "catene");
  $("vista-dialogo").click();
  return esiti;
})()
