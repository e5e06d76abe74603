// Run in the page, in every engine: each scenario played, and at every
// step the boxes of main's variables as the page draws them, beside the
// variables of the step as the program tells them. The harness compares
// the two.
(() => {
  const $ = (id) => document.getElementById(id);
  const esiti = [];
  // A record's box: each field's text, and whether it is marked changed;
  // a box without fields, its note; no box, null.
  function scatola(nome) {
    const s = $("variabili").querySelector(`[data-variabile="${nome}"]`);
    if (!s) return null;
    const campi = [...s.querySelectorAll("[data-campo]")];
    if (campi.length === 0) return { testo: s.textContent };
    return Object.fromEntries(campi.map((c) => [c.dataset.campo, { testo: c.querySelector("dd").textContent, cambiato: c.classList.contains("cambiato") }]));
  }
  $("vista-dialogo").click();
  for (const b of $("scenari").children) {
    b.click();
    const passi = window.schedario.passi();
    $("primo").click();
    for (let i = 0; i < passi.length; i++) {
      const cursore = $("variabili").querySelector('[data-variabile="cursore"]');
      esiti.push({
        caso: b.dataset.caso, indice: i, tipo: passi[i].tipo, variabili: passi[i].variabili,
        d1: scatola("d1"), daCercare: scatola("daCercare"), cursore: cursore ? cursore.textContent : null,
      });
      $("avanti").click();
    }
  }
  return esiti;
})()
